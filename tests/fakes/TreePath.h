// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a node of the catalogue tree by its shown texts, as a reader opens the tree down to it.

#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The node with the texts from the country down, each node above it opened so that its children are built;
// nullptr when a text is not found.
QTreeWidgetItem *openTreePath(QTreeWidget &tree, const QStringList &path);
