// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemClock.h"

#include <QEventLoop>
#include <QTimer>

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

void SystemClock::sleep(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
