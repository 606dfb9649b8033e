// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's focus inside the main window.

#include "roles/BrowserFocus.h"

class QWidget;

class MainBrowserFocus : public BrowserFocus {
public:
    MainBrowserFocus(QWidget *window, QWidget *WebBrowser1View);
    void focusBrowser() override;

private:
    QWidget *window_;
    QWidget *WebBrowser1View_;
};
