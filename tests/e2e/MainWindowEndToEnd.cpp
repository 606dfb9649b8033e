// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowEndToEnd.h"

// A second call builds the new window before the old one is destroyed.
void MainWindowEndToEnd::openMainWindow(const Platform &platform)
{
    form_ = std::make_unique<TForm1>(platform);
    showOnScreen(*form_);
}
