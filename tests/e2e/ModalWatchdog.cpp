// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWatchdog.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

bool runClosingLeftDialog(const std::function<void()> &command, int timeoutMs)
{
    bool leftOpen = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &watchdog, [&leftOpen] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            leftOpen = true;
            modal->close();
        }
    });
    watchdog.start(timeoutMs);
    command();
    return leftOpen;
}
