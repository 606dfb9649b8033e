// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the main window's tool bar: the tool buttons in their groups, the separators and the address field.

#include "CommandControls.h"
#include "TForm1Controls.h"

// Panel2 and the command table's tool buttons go onto `surface`; the separators Panel3 to Panel7 lie over it
// as its own children.
void buildMainToolBar(QWidget *surface, TForm1Controls &controls, MainCommandControls &commands);
