// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreePath.h"

#include <QTreeWidget>

// Expands each node before searching its children, since they may be built only then. The first
// child with exactly the same text wins; an empty path gives the invisible root.
QTreeWidgetItem *openTreePath(QTreeWidget &tree, const QStringList &path)
{
    QTreeWidgetItem *node = tree.invisibleRootItem();
    for (const QString &text : path) {
        node->setExpanded(true);
        QTreeWidgetItem *next = nullptr;
        for (int index = 0; index < node->childCount() && !next; ++index) {
            if (node->child(index)->text(0) == text)
                next = node->child(index);
        }
        if (!next)
            return nullptr;
        node = next;
    }
    return node;
}
