#include "SystemClock.h"

#include <QThread>

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

void SystemClock::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}
