// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeProgramWindow.h"

// Destroys the old window before building its successor on the same fakes.
void FakeProgramWindow::openWindow()
{
    form.reset();
    form = std::make_unique<TForm1>(program.platform());
    form->show();
    browser = program.browser;
}
