// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ground of the end-to-end tests of the program's windows: a program folder with the help programs and the
// fakes for the real browser's platform.

#include "ProgramFolder.h"
#include "RealBrowserPlatform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class QWidget;

class RealBrowserFixture : public testing::Test {
protected:
    explicit RealBrowserFixture(const std::vector<std::string> &programFiles = { "LRhlp1.exe", "LRhlp2.exe" });

    Platform platform() const { return realBrowserPlatform(fakes_, folder_.path()); }
    // Shows the window as the active one and waits until it is on screen; a fatal failure when it never is.
    static void showOnScreen(QWidget &window);

    ProgramFolder folder_;
    FakeProgram fakes_;
    // The program never changes the working directory.
    const std::filesystem::path startDirectory_ = std::filesystem::current_path();
};
