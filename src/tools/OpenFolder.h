// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder opened for reading its entries, relative to the open folder above it, so that a walk looks up no
// path twice and can refuse to follow a link at each step.

#include <dirent.h>
#include <memory>

struct FolderCloser {
    void operator()(DIR *dir) const;
};
using OpenFolder = std::unique_ptr<DIR, FolderCloser>;

enum class LastStep { Follow, DoNotFollow };

// The folder name below parent (a folder's handle, or AT_FDCWD for a path); null when it cannot be read, or
// when its last step is a link that must not be followed.
OpenFolder openFolder(int parent, const char *name, LastStep lastStep);

// "." and "..", which every listing holds.
bool isDotOrDotDot(const char *name);
