// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's look: a plain style with a silver palette, the same on every desktop.

class QApplication;

void applySkin(QApplication &application);
