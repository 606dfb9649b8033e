// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainStatusLine.h"

#include <QStatusBar>

MainStatusLine::MainStatusLine(QStatusBar *StatusBar1)
    : StatusBar1_(StatusBar1)
{
}

// Painted at once: a long step (the offline search) shows its progress while it runs.
void MainStatusLine::showStatus(const QString &text)
{
    if (text.isEmpty())
        StatusBar1_->clearMessage();
    else
        StatusBar1_->showMessage(text);
    StatusBar1_->repaint();
}
