// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyQueue.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The pause between looks for a dialog that is not there yet.
constexpr int retryMs = 10;

QWidget *keyTarget()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return nullptr;
    return modal->focusWidget();
}

} // namespace

KeyQueue::KeyQueue(int patienceMs)
    : patienceMs_(patienceMs)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &KeyQueue::deliverNext);
}

bool KeyQueue::SendKeys(const QString &keys, bool wait)
{
    const KeyParseResult parsed = parseKeys(keys);
    if (!parsed.error.isEmpty())
        return false;
    for (const KeyStroke &stroke : parsed.strokes)
        queue_.enqueue(stroke);
    if (!timer_.isActive())
        timer_.start(0);
    if (wait) {
        QEventLoop loop;
        QPointer<QEventLoop> waiting(&loop);
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [this, waiting] {
            if (queue_.isEmpty() && waiting)
                waiting->quit();
        });
        poll.start(retryMs);
        if (!queue_.isEmpty())
            loop.exec();
    }
    return true;
}

void KeyQueue::deliverNext()
{
    if (queue_.isEmpty())
        return;
    QWidget *target = keyTarget();
    if (!target) {
        waitedMs_ += retryMs;
        if (waitedMs_ >= patienceMs_) {
            queue_.clear();
            waitedMs_ = 0;
            return;
        }
        timer_.start(retryMs);
        return;
    }
    waitedMs_ = 0;
    const KeyStroke stroke = queue_.dequeue();
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text));
    if (!queue_.isEmpty())
        timer_.start(0);
}
