// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's window font at a given pixel height; the desktop's sans serif stands in where it is missing.

#include <QFont>

QFont programFont(int pixelSize, bool bold = false);
