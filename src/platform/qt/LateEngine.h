// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the program's browsers from the engine module beside the executable, loaded at the first browser.
// The program is linked without the engine: loading it makes Qt prepare OpenGL, which takes a noticeable part
// of a second, so the program shows its title picture first and loads the engine while the picture shows.

#include "platform/Platform.h"

#include <filesystem>

// Browsers from the module "lesarium-engine.so" in programDirectory. A module that is missing or cannot be
// loaded is reported in a message and ends the program.
decltype(Platform::createBrowser) lateEngineBrowsers(const std::filesystem::path &programDirectory);
