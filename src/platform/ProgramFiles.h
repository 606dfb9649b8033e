// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files on disk as the program looks at them: whether a file is there, whether a folder can be entered, and
// which file a path shown as text stands for. Paths stay the system's bytes throughout, so a folder whose name is no
// valid UTF-8 works as any other.

#include <filesystem>
#include <optional>

// Declared only: plain file code includes this header without Qt's keywords.
class QString;

// A file counts as present when something other than a folder stands under its name.
bool fileExists(const std::filesystem::path &path);

// Throws InOutError ("cannot enter ...") unless the folder is there and it and every folder on its way may be
// searched, as a dialog or a save into it needs. The working directory stays as it is.
void checkEnterable(const std::filesystem::path &folder);

// The file on disk that a path shown as text stands for. Text cannot carry name bytes that are no valid
// UTF-8 (they show as U+FFFD); each such part is matched against the folder's entries as they show. None when
// nothing or more than one entry fits.
std::optional<std::filesystem::path> nativePathOf(const QString &shownPath);
