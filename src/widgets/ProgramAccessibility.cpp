// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramAccessibility.h"

#include "CheckListAccessible.h"
#include "CheckListBox.h"

#include <QAccessibleWidget>

namespace {

// The nearest of Qt's own classes the widget's class is built on.
QByteArray qtBase(const QWidget *widget)
{
    const QMetaObject *type = widget->metaObject();
    while (type && type->className()[0] != 'Q')
        type = type->superClass();
    return type ? QByteArray(type->className()) : QByteArray();
}

// A window of its own (not a menu, tool tip or splash picture) built on a plain widget or frame, which Qt
// has no accessible presentation for; dialogs, main windows and Qt's other controls keep theirs.
bool isPlainWindow(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    if (!widget->isWindow() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
        return false;
    const QByteArray base = qtBase(widget);
    return base == "QWidget" || base == "QFrame";
}

QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return isPlainWindow(widget) ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

QAccessibleInterface *checkListInterface(const QString &className, QObject *object)
{
    if (!object || className != QLatin1String(CheckListBox::staticMetaObject.className()))
        return nullptr;
    return new CheckListAccessible(static_cast<CheckListBox *>(object));
}

} // namespace

void installProgramAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(windowInterface);
    QAccessible::installFactory(checkListInterface);
}
