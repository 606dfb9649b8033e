// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainBrowserFocus.h"

#include <QWidget>

MainBrowserFocus::MainBrowserFocus(QWidget *window, QWidget *WebBrowser1View)
    : window_(window)
    , WebBrowser1View_(WebBrowser1View)
{
}

// Focus in this window brings it to the front, over the result window, also without a window manager.
void MainBrowserFocus::focusBrowser()
{
    window_->raise();
    window_->activateWindow();
    WebBrowser1View_->setFocus();
}
