// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckListBox.h"

#include "CheckListAccessible.h"

CheckListBox::CheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    // A presentation made while the list was still being built is Qt's plain list: drop it.
    if (QAccessible::isActive()) {
        QAccessibleInterface *early = QAccessible::queryAccessibleInterface(this);
        if (early && !dynamic_cast<CheckListAccessible *>(early))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    }
    connect(this, &QListWidget::itemChanged, this,
        [this](QListWidgetItem *item) { CheckListAccessible::announceTick(this, row(item)); });
}
