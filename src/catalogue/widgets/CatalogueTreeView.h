// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look and behaviour of the catalogue's tree widget, shared by the main window and the benchmark.

class QFont;
class QTreeWidget;

void setUpCatalogueTreeView(QTreeWidget *TreeView1, const QFont &font);
