// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckListAccessible.h"

#include <QListWidget>

CheckListAccessible::CheckListAccessible(QListWidget *list)
    : QAccessibleWidget(list, QAccessible::List)
{
    // Any change of the rows may move or remove a row object's row.
    const QAbstractItemModel *model = list->model();
    const auto drop = [this] { dropRows(); };
    connections_ = {
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, list, drop),
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, list, drop),
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, list, drop),
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved, list, drop),
        QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, list, drop),
    };
}

CheckListAccessible::~CheckListAccessible()
{
    for (const QMetaObject::Connection &connection : connections_)
        QObject::disconnect(connection);
    dropRows();
}

QListWidget *CheckListAccessible::list() const
{
    return static_cast<QListWidget *>(widget());
}

void CheckListAccessible::dropRows() const
{
    for (QAccessible::Id id : rows_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    rows_.clear();
}

int CheckListAccessible::childCount() const
{
    return list()->count();
}

QAccessibleInterface *CheckListAccessible::child(int index) const
{
    if (index < 0 || index >= list()->count())
        return nullptr;
    if (rows_.size() != std::size_t(list()->count()))
        rows_.resize(std::size_t(list()->count()), 0);
    QAccessible::Id &id = rows_[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new CheckListRowAccessible(list(), index));
    return QAccessible::accessibleInterface(id);
}

int CheckListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const CheckListRowAccessible *>(child);
    return row && row->list() == list() ? row->row() : -1;
}

QAccessibleInterface *CheckListAccessible::childAt(int x, int y) const
{
    const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem *item = list()->itemAt(inViewport);
    return item ? child(list()->row(item)) : nullptr;
}

QAccessibleInterface *CheckListAccessible::focusChild() const
{
    if (!list()->hasFocus() || !list()->currentItem())
        return nullptr;
    return child(list()->currentRow());
}

void CheckListAccessible::announceTick(QListWidget *list, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(list, changed);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

CheckListRowAccessible::CheckListRowAccessible(QListWidget *list, int row)
    : list_(list)
    , row_(row)
{
}

QListWidgetItem *CheckListRowAccessible::item() const
{
    return list_ && row_ < list_->count() ? list_->item(row_) : nullptr;
}

bool CheckListRowAccessible::isValid() const
{
    return item() != nullptr;
}

QWindow *CheckListRowAccessible::window() const
{
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *CheckListRowAccessible::parent() const
{
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
}

QString CheckListRowAccessible::text(QAccessible::Text t) const
{
    const QListWidgetItem *row = item();
    if (!row)
        return {};
    if (t == QAccessible::Name)
        return row->text();
    if (t == QAccessible::Description)
        return row->toolTip();
    return {};
}

QRect CheckListRowAccessible::rect() const
{
    const QListWidgetItem *row = item();
    if (!row)
        return {};
    const QRect inViewport = list_->visualItemRect(row);
    return QRect(list_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QAccessible::State CheckListRowAccessible::state() const
{
    QAccessible::State state;
    const QListWidgetItem *row = item();
    if (!row) {
        state.invalid = true;
        return state;
    }
    state.checkable = true;
    state.checked = row->checkState() == Qt::Checked;
    state.selectable = true;
    state.selected = row->isSelected();
    state.focusable = true;
    state.focused = list_->hasFocus() && list_->currentItem() == row;
    if (!list_->isVisible() || !list_->viewport()->rect().intersects(list_->visualItemRect(row)))
        state.offscreen = true;
    return state;
}

void *CheckListRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList CheckListRowAccessible::actionNames() const
{
    return { toggleAction() };
}

void CheckListRowAccessible::doAction(const QString &actionName)
{
    QListWidgetItem *row = item();
    if (!row || actionName != toggleAction())
        return;
    // The list reports the change as if the space bar had ticked the row.
    row->setCheckState(row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QStringList CheckListRowAccessible::keyBindingsForAction(const QString &actionName) const
{
    return actionName == toggleAction() ? QStringList { QStringLiteral("Space") } : QStringList {};
}
