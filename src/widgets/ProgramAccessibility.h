// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program's windows tell screen readers beyond Qt's defaults:
// - a window built on a plain widget presents itself as a window (Qt makes it an unnamed filler, so a screen
//   reader would not announce it when it opens); its name is its caption. Dialogs and main windows keep
//   Qt's own presentation.
// - a CheckListBox presents its rows as check items that "Toggle" ticks.

// Call once, after the application object exists and before the first window is made.
void installProgramAccessibility();
