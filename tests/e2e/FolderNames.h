// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a folder holds, as the tests of saved copies compare it.

#include <QStringList>

#include <filesystem>

// The names of the files and folders in the folder, sorted; none when it cannot be read.
QStringList namesIn(const std::filesystem::path &folder);
