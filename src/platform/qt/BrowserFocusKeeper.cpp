#include "BrowserFocusKeeper.h"

#include <QApplication>
#include <QChildEvent>
#include <QTimer>
#include <QWidget>

BrowserFocusKeeper::BrowserFocusKeeper(QWidget *view)
    : QObject(view)
    , view_(view)
{
    view->installEventFilter(this);
    for (QObject *child : view->children())
        watch(child);
}

void BrowserFocusKeeper::watch(QObject *child)
{
    if (child->isWidgetType())
        child->installEventFilter(this);
}

bool BrowserFocusKeeper::holdsFocus(QWidget *widget) const
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

bool BrowserFocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_ && event->type() == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent *>(event)->child());
        return false;
    }
    // Only a child hidden on its own while the view still shows: the swap, not the window closing.
    auto *child = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::Hide || !child || child->parentWidget() != view_ || !child->isHidden()
        || !view_->isVisible() || !holdsFocus(child))
        return false;
    child->clearFocus();
    QTimer::singleShot(0, view_, [view = view_] {
        if (view && view->isVisible() && !QApplication::focusWidget())
            view->setFocus(Qt::OtherFocusReason);
    });
    return false;
}
