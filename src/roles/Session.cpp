// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

#include "platform/DialUp.h"
#include "platform/WebBrowser.h"

// Keeps the connection flag for one run beside a browser and a dial-up service it only borrows;
// both must outlive it.
ProgramSession::ProgramSession(UserFiles userFiles, WebBrowser &browser, DialUp &dialUp)
    : userFiles_(std::move(userFiles))
    , browser_(browser)
    , dialUp_(dialUp)
{
}

void ProgramSession::goOffline()
{
    browser_.setOffline(true);
    dialUp_.InternetAutodialHangup(0);
    connectionOpened_ = false;
}
