// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handbooks of the two help programs: LRhlp1.exe explains the whole program, LRhlp2.exe the selection
// editor.

#include "Handbook.h"

Handbook mainHandbook();
Handbook selectionHandbook();
