// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offline reading: the browser goes offline, the connection is hung up, and a saved page chosen in a
// file-open dialog that starts in the offline store opens in the browser.

#include "platform/Dialogs.h"

class DialUp;
class OfflinePagesHost;
class WebBrowser;

class OfflineReading {
public:
    OfflineReading(OfflinePagesHost &host, WebBrowser &browser, DialUp &dialUp, Dialogs &dialogs);

    // SpeedButton8Click and Offlineseitenlesen1Click. Throws InOutError when the store cannot be made the
    // working directory.
    void run();

    OpenFileDialog OpenDialog1;

private:
    OfflinePagesHost &host_;
    WebBrowser &browser_;
    DialUp &dialUp_;
    Dialogs &dialogs_;
};
