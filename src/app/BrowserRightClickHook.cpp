// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserRightClickHook.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

BrowserRightClickHook::BrowserRightClickHook(QWidget *browserView, QObject *parent)
    : QObject(parent)
    , browserView_(browserView)
{
    qApp->installEventFilter(this);
}

BrowserRightClickHook::~BrowserRightClickHook()
{
    qApp->removeEventFilter(this);
}

bool BrowserRightClickHook::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && isInBrowser(watched);
    case QEvent::ContextMenu:
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse && isInBrowser(watched);
    default:
        return false;
    }
}

bool BrowserRightClickHook::isInBrowser(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && browserView_ && (widget == browserView_ || browserView_->isAncestorOf(widget));
}
