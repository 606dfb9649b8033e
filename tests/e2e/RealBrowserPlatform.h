// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform of the browser tests: the real browser, keystrokes and printing, with the fakes' dialogs,
// dial-up, clock and desktop, so that no test waits on the user or opens a program outside.

#include "fakes/FakePlatform.h"
#include "platform/qt/RealPlatform.h"

#include <filesystem>

inline Platform realBrowserPlatform(const FakeProgram &fakes, const std::filesystem::path &programDirectory)
{
    Platform platform = makeRealPlatform();
    platform.programDirectory = programDirectory;
    platform.dialogs = fakes.dialogs;
    platform.dialUp = fakes.dialUp;
    platform.clock = fakes.clock;
    platform.shell = fakes.shell;
    return platform;
}
