// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's status line (StatusBar1).

#include <QString>

class StatusLine {
public:
    virtual ~StatusLine() = default;
    // Shown at once, also in the middle of a long step; an empty text empties the line.
    virtual void showStatus(const QString &text) = 0;
};
