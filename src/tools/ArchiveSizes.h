// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much a copy holds and how much the store takes on the disk. Both read attributes only, follow no symbolic
// link and change nothing; both use no GUI type, so they may run on a worker thread. Kept apart from the
// listing, which reads no sizes: the window asks for them only for what it shows.

#include "tools/ArchiveListing.h"

#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <stop_token>

// The apparent bytes of a copy: its page file and every file below its "_files" folder. A file shared with
// another copy through a hard link counts in each, as each copy holds it. A symbolic link below "_files" is
// neither followed nor counted, and is named in skipped, as is what cannot be read.
std::uintmax_t copySize(const ArchiveCopy &copy, QStringList *skipped = nullptr);

struct StoreSpace {
    // The blocks allocated to the store's folder and everything below it, a file with several hard links
    // counted once: what the store takes from the disk, as `du -s` counts it.
    std::uintmax_t bytesOnDisk = 0;
    // What could not be read, one line each; its space is not in bytesOnDisk.
    QStringList skipped;
    // False when the walk ended early because stop was requested; bytesOnDisk is then a part.
    bool complete = true;
};

// The store's real size on disk. A missing store gives 0 and says so in skipped.
StoreSpace storeSpaceOnDisk(const std::filesystem::path &store, std::stop_token stop = {});
