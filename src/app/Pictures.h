// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures drawn by the program or built into it.

#include <QIcon>
#include <QPixmap>

namespace Pictures {

// The three 16 x 16 catalogue-tree pictures: 0 a globe, 1 a city skyline, 2 a rolled newspaper.
QIcon treePicture(int index);

// The 320 x 150 title picture of the start window and the about box.
QPixmap titlePicture();

} // namespace Pictures
