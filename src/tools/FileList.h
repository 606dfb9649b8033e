// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file listing of the offline search: every file below a folder, in an order a user can follow.

#include <filesystem>
#include <string_view>
#include <vector>

using PathList = std::vector<std::filesystem::path>;

// True when a file name matches a mask of '*' (any run) and '?' (one character); "*.*" and "*" match every
// name, also one without a dot.
bool matchesMask(std::string_view name, std::string_view mask);

// Adds the full path of every file below the directory whose name matches the mask: the directory's own
// files first, sorted by name, then, when recursive, each subfolder in name order, depth first. Hidden files
// are included; entries that are not regular files (sockets, pipes, devices) and links to folders are left
// out, so a link back into the tree cannot make the walk loop. A folder that cannot be read adds nothing.
// An empty directory adds nothing.
void BuildFileList(
    const std::filesystem::path &directory, std::string_view mask, PathList &list, bool recursive, bool clearFirst);
