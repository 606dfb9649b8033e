// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offline reading: the browser goes offline, the connection is hung up, and a saved page chosen in a
// file-open dialog that starts in the offline store opens in the browser.

#include "platform/Dialogs.h"

class BrowserFocus;
class Messages;
class QWidget;
class Session;
class WebBrowser;

class OfflineReading {
public:
    // The main window's parts the reading uses.
    struct Roles {
        Session &session;
        Messages &messages;
        BrowserFocus &focus;
    };

    // The window owns the file-open dialog.
    OfflineReading(Roles roles, QWidget *window, WebBrowser &browser, Dialogs &dialogs);

    // SpeedButton8Click and Offlineseitenlesen1Click. Throws InOutError when the store cannot be entered; the
    // working directory stays as it is.
    void run();

    OpenFileDialog OpenDialog1;

private:
    Roles roles_;
    QWidget *window_;
    WebBrowser &browser_;
    Dialogs &dialogs_;
};
