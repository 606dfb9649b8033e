// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the keyboard focus to the browser's view, bringing the main window to the front, over the program's
// other windows, also without a window manager.

class BrowserFocus {
public:
    virtual ~BrowserFocus() = default;
    virtual void focusBrowser() = 0;
};
