// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveSizes.h"

#include "tools/ArchiveSkips.h"
#include "tools/FolderWalk.h"

#include <functional>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

// The space st_blocks counts in, whatever the file system's own block size.
constexpr std::uintmax_t StatBlockBytes = 512;

// An inode number is unique only within its device, so a file is known by both together.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity &) const = default;
};

struct FileIdentityHash {
    std::size_t operator()(const FileIdentity &id) const
    {
        // The shift puts the device into the high bits, away from small inode numbers: device 1
        // with inode 5 gives 2^40 + 5. Files whose hashes collide are still told apart by
        // operator==.
        return std::hash<std::uint64_t>()(
            static_cast<std::uint64_t>(id.inode) ^ (static_cast<std::uint64_t>(id.device) << 40));
    }
};

std::uintmax_t allocatedBytes(const struct stat &attributes)
{
    // Widened before multiplying; 8 blocks give 4096 bytes, even for a file whose st_size is 100.
    return static_cast<std::uintmax_t>(attributes.st_blocks) * StatBlockBytes;
}

} // namespace

std::uintmax_t copySize(const ArchiveCopy &copy, QStringList *skipped)
{
    std::uintmax_t bytes = 0;
    struct stat page { };
    // lstat looks at the entry itself, so a page that is a link fails the regular-file test and is
    // named in skipped.
    if (::lstat(copy.page.c_str(), &page) == 0 && S_ISREG(page.st_mode))
        bytes += static_cast<std::uintmax_t>(page.st_size);
    else
        noteSkipped(skipped, unreadableLine(copy.page));
    if (!copy.files)
        return bytes;
    walkFolder(
        *copy.files,
        [&bytes, skipped](const WalkedEntry &entry) {
            // Folders match neither branch and add nothing here, whereas storeSpaceOnDisk counts
            // their blocks too.
            if (S_ISREG(entry.attributes.st_mode))
                bytes += static_cast<std::uintmax_t>(entry.attributes.st_size);
            else if (S_ISLNK(entry.attributes.st_mode) && skipped)
                *skipped << linkSkippedLine(entry.path());
        },
        skipped);
    return bytes;
}

StoreSpace storeSpaceOnDisk(const fs::path &store, std::stop_token stop)
{
    StoreSpace space;
    struct stat root { };
    if (::stat(store.c_str(), &root) != 0) {
        space.skipped << unreadableLine(store);
        // complete stays true here, as it tells only of a requested stop.
        return space;
    }
    // The store's own folder starts the sum; the walk adds what lies below.
    space.bytesOnDisk = allocatedBytes(root);
    std::unordered_set<FileIdentity, FileIdentityHash> linked;
    space.complete = walkFolder(
        store,
        [&space, &linked](const WalkedEntry &entry) {
            const struct stat &attributes = entry.attributes;
            // Only entries with several links enter the set, and the second sighting is dropped:
            // three names of one 8-block file add 4096 bytes once. Folders are exempt, since their
            // link count can exceed 1 without a second name.
            if (attributes.st_nlink > 1 && !S_ISDIR(attributes.st_mode)
                && !linked.insert({ attributes.st_dev, attributes.st_ino }).second)
                return;
            space.bytesOnDisk += allocatedBytes(attributes);
        },
        &space.skipped, std::move(stop));
    return space;
}
