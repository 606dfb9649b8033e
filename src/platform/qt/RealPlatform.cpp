// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealPlatform.h"

#include "DesktopPlatform.h"
#include "ProgramBrowser.h"

// Takes the desktop platform and replaces its browser factory; the unique_ptr takes ownership of
// the raw pointer the entry returns.
Platform makeRealPlatform()
{
    Platform platform = makeDesktopPlatform();
    platform.createBrowser
        = [](QWidget *parent) { return std::unique_ptr<WebBrowser>(lesariumProgramBrowser(parent)); };
    return platform;
}
