// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFocusKeeper.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

bool BrowserFocusKeeper::holdsFocus(QWidget *widget) const
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

bool BrowserFocusKeeper::watchedEvent(QObject *watched, QEvent *event)
{
    QWidget *const shown = view();
    // Only a child hidden on its own while the view still shows: the swap, not the window closing.
    auto *child = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::Hide || !child || child->parentWidget() != shown || !child->isHidden()
        || !shown->isVisible() || !holdsFocus(child))
        return false;
    child->clearFocus();
    QTimer::singleShot(0, shown, [view = QPointer<QWidget>(shown)] {
        if (view && view->isVisible() && !QApplication::focusWidget())
            view->setFocus(Qt::OtherFocusReason);
    });
    return false;
}
