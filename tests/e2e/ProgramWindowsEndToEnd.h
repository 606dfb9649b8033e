// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the end-to-end tests of all the program's windows over the real browser.

#include "RealBrowserFixture.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"

#include <memory>

class ProgramWindowsEndToEnd : public RealBrowserFixture {
protected:
    using RealBrowserFixture::RealBrowserFixture;

    // The windows go before what the test made for them.
    void TearDown() override { windows_.reset(); }
    // New windows on the platform, as after a start of the program, the main window shown and on screen.
    void openWindows(const Platform &platform);
    TForm1 &form() const { return windows_->Form1(); }

    std::unique_ptr<ProgramWindows> windows_;
};
