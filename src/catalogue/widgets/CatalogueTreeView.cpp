// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueTreeView.h"

#include <QHeaderView>
#include <QTreeWidget>

void setUpCatalogueTreeView(QTreeWidget *TreeView1, const QFont &font)
{
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setAccessibleName(QStringLiteral("Zeitungsverzeichnis"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setCursor(Qt::PointingHandCursor);
    TreeView1->setFont(font);
    TreeView1->setIndentation(19);
    TreeView1->setIconSize(QSize(16, 16));
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setExpandsOnDoubleClick(true);
    // Show node texts whole and scroll sideways rather than cut a long one short.
    TreeView1->setTextElideMode(Qt::ElideNone);
    TreeView1->header()->setStretchLastSection(false);
    TreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}
