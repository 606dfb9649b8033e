// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real platform without its browser: NetworkManager dial-up, desktop shell, Qt message boxes, system clock,
// the executable's folder, the freedesktop trash. Makes nothing of the browser engine, so it is ready before the
// engine is loaded.

#include "platform/Platform.h"

Platform makeDesktopPlatform();
