// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the end-to-end tests of the main window alone over the real browser.

#include "RealBrowserFixture.h"
#include "app/TForm1.h"

#include <memory>

class MainWindowEndToEnd : public RealBrowserFixture {
protected:
    using RealBrowserFixture::RealBrowserFixture;

    // The window goes before what the test made for it.
    void TearDown() override { form_.reset(); }
    // A new main window on the platform, shown and on screen.
    void openMainWindow(const Platform &platform);

    std::unique_ptr<TForm1> form_;
};
