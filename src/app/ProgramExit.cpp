// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramExit.h"

#include "ExitFlagFile.h"
#include "platform/DialUp.h"

ProgramExit::ProgramExit(ProgramExitHost &host, DialUp &dialUp, UserFiles userFiles)
    : host_(host)
    , dialUp_(dialUp)
    , userFiles_(std::move(userFiles))
{
}

void ProgramExit::exit()
{
    if (ending_)
        return;
    ending_ = true;
    // A page's open dialog closes first; the rest follows once the page has that answer.
    host_.endPageDialogs([this] {
        if (host_.connectionOpened() && !ExitFlagFile::exists(userFiles_))
            host_.showExitQuestion();
        host_.endProgram();
    });
}

void ProgramExit::hangUp()
{
    host_.setConnectionOpened(false);
    dialUp_.InternetAutodialHangup(0);
}
