// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventWait.h"

#include <QDeadlineTimer>
#include <QTest>

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

void settle(int ms)
{
    QTest::qWait(ms);
}
