// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreeRouting.h"

#include "catalogue/widgets/CatalogueTree.h"

#include <QTreeWidget>

// Connects the widget's signals to the tree's handlers. The lambdas hold tree by reference, so it
// must outlive the connections; a change to no current node, as when the widget is emptied, is not
// passed on.
void routeAsTheMainWindow(QTreeWidget &TreeView1, CatalogueTree &tree)
{
    QObject::connect(&TreeView1, &QTreeWidget::currentItemChanged, &TreeView1, [&tree](QTreeWidgetItem *node) {
        if (node)
            tree.TreeView1Change(node);
    });
    QObject::connect(&TreeView1, &QTreeWidget::itemExpanded, &TreeView1,
        [&tree](QTreeWidgetItem *node) { tree.TreeView1Expanding(node); });
    QObject::connect(&TreeView1, &QTreeWidget::itemCollapsed, &TreeView1,
        [&tree](QTreeWidgetItem *node) { tree.TreeView1Collapsed(node); });
}
