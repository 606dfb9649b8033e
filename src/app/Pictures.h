#pragma once
// The program's pictures: icon-theme pictures with built-in fallbacks, and pictures drawn by the program.

#include <QIcon>
#include <QPixmap>
#include <QStyle>

namespace Pictures {

// A picture of the desktop's icon theme, or the style's own where the theme lacks it.
QIcon themed(const char *name, QStyle::StandardPixmap fallback);

// The three 16 x 16 catalogue-tree pictures: 0 a globe, 1 a city skyline, 2 a rolled newspaper.
QIcon treePicture(int index);

// The 320 x 150 title picture of the start window and the about box.
QPixmap titlePicture();

} // namespace Pictures
