// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramExit.h"

#include "ExitFlagFile.h"
#include "platform/DialUp.h"
#include "platform/WebBrowser.h"
#include "roles/Session.h"

ProgramExit::ProgramExit(ProgramExitHost &window, Session &session, WebBrowser &browser, DialUp &dialUp)
    : window_(window)
    , session_(session)
    , browser_(browser)
    , dialUp_(dialUp)
{
}

void ProgramExit::exit()
{
    if (ending_)
        return;
    ending_ = true;
    // A page's open dialog closes first; the rest follows once the page has that answer.
    browser_.endPageDialogs([this] {
        if (session_.connectionOpened() && !ExitFlagFile::exists(session_.userFiles()))
            window_.showExitQuestion();
        window_.endProgram();
    });
}

void ProgramExit::hangUp()
{
    session_.setConnectionOpened(false);
    dialUp_.InternetAutodialHangup(0);
}
