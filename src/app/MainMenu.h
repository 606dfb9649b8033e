// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the main window's menu from the command table: the menus, every item with its caption, name,
// picture and shortcut.

#include "CommandControls.h"
#include "TForm1Controls.h"

void buildMainMenu(QMenuBar *menuBar, TForm1Controls &controls, MainCommandControls &commands);
