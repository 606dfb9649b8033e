// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewChildWatch.h"

#include <QChildEvent>
#include <QWidget>

ViewChildWatch::ViewChildWatch(QWidget *view)
    : QObject(view)
    , view_(view)
{
    view->installEventFilter(this);
    for (QObject *child : view->children())
        watch(child);
}

QWidget *ViewChildWatch::view() const
{
    return view_;
}

void ViewChildWatch::watch(QObject *child)
{
    if (child->isWidgetType())
        child->installEventFilter(this);
}

bool ViewChildWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_ && event->type() == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent *>(event)->child());
        return false;
    }
    return watchedEvent(watched, event);
}
