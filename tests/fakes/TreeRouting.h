// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A catalogue tree driven as the main window drives it, for tests of the tree without the window.

class CatalogueTree;
class QTreeWidget;

// The widget's change of node, expansion and collapse reach the tree's handlers, as in the main window.
void routeAsTheMainWindow(QTreeWidget &TreeView1, CatalogueTree &tree);
