// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line over the main window's status bar.

#include "roles/StatusLine.h"

class QStatusBar;

class MainStatusLine : public StatusLine {
public:
    explicit MainStatusLine(QStatusBar *StatusBar1);
    void showStatus(const QString &text) override;

private:
    QStatusBar *StatusBar1_;
};
