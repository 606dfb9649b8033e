// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real platform with the QtWebEngine browser linked in, for tests and benchmarks; the program itself loads
// its browser late (LateEngine).

#include "platform/Platform.h"

Platform makeRealPlatform();
