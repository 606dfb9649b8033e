// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real main window over the fake program, as the window tests open it, with its fake browser at hand.

#include "FakePlatform.h"
#include "app/TForm1.h"

#include <memory>

class FakeWebBrowser;

class FakeProgramWindow {
public:
    // A new main window on the program folder, shown, as after a start of the program.
    void openWindow();

    FakeProgram program;
    std::unique_ptr<TForm1> form;
    FakeWebBrowser *browser = nullptr;
};
