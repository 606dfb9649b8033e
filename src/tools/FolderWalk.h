// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A walk over everything below a folder that reads attributes only and follows no symbolic link: each entry
// is seen as lstat gives it, folders are entered relative to their parent's open handle (one directory read
// each, no path looked up twice). Uses no GUI type, so it may run on a worker thread.

#include <QStringList>

#include <filesystem>
#include <functional>
#include <stop_token>
#include <sys/stat.h>

struct WalkedEntry {
    const std::filesystem::path &folder;
    const char *name;
    const struct stat &attributes;

    std::filesystem::path path() const { return folder / name; }
};

// Calls visit for every entry below folder (not for folder itself), a folder before what it holds. A folder
// that cannot be read and an entry whose attributes cannot be read are named in skipped ("Nicht lesbar: …")
// and the walk goes on. Returns false when it ended early because stop was requested.
bool walkFolder(const std::filesystem::path &folder, const std::function<void(const WalkedEntry &)> &visit,
    QStringList *skipped, std::stop_token stop = {});
