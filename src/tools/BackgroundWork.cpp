// SPDX-License-Identifier: GPL-3.0-or-later
#include "BackgroundWork.h"

#include <QCoreApplication>
#include <QEvent>

BackgroundWork::BackgroundWork(QObject *parent)
    : QObject(parent)
{
}

// The thread ends before this object, so a delivery it posts always has its receiver; posted deliveries go
// with the object.
BackgroundWork::~BackgroundWork()
{
    stop();
}

void BackgroundWork::start(Work work)
{
    stop();
    const quint64 run = run_;
    thread_ = std::jthread([this, run, work = std::move(work)](std::stop_token stop) {
        Delivery delivery = work(stop);
        if (!delivery)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, run, delivery = std::move(delivery)] {
                if (run == run_)
                    delivery();
            },
            Qt::QueuedConnection);
    });
}

void BackgroundWork::stop()
{
    ++run_;
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void BackgroundWork::finish()
{
    if (thread_.joinable())
        thread_.join();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
