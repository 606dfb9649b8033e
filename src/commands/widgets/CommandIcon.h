// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command's picture as an icon: the desktop theme's picture, or the Qt style's standard one.

#include "commands/MainCommands.h"

#include <QIcon>

QIcon commandIcon(const CommandPicture &picture);
