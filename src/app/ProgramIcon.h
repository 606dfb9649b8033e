// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own icon, a globe with a newspaper in front, drawn for every size the desktop asks for.

#include <QIcon>
#include <QImage>

#include <array>

namespace ProgramIcon {

// The sizes an icon theme's hicolor folder holds for an application.
constexpr std::array<int, 8> Sizes { 16, 22, 24, 32, 48, 64, 128, 256 };

// The icon drawn anew at size x size pixels, on a transparent ground.
QImage image(int size);

// The icon with every size of `Sizes`, for the windows' title bars and the task bar.
QIcon icon();

} // namespace ProgramIcon
