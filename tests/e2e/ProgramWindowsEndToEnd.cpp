// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindowsEndToEnd.h"

// Destroys the old windows before building the new ones, so two sets never coexist.
void ProgramWindowsEndToEnd::openWindows(const Platform &platform)
{
    windows_.reset();
    windows_ = std::make_unique<ProgramWindows>(platform);
    showOnScreen(form());
}
