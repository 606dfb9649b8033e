// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderWalk.h"

#include "tools/ArchiveSkips.h"
#include "tools/OpenFolder.h"

#include <fcntl.h>

namespace fs = std::filesystem;

namespace {

struct Walk {
    const std::function<void(const WalkedEntry &)> &visit;
    QStringList *skipped;
    std::stop_token stop;

    bool below(DIR *dir, const fs::path &folder)
    {
        const int fd = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            if (stop.stop_requested())
                return false;
            if (isDotOrDotDot(entry->d_name))
                continue;
            struct stat attributes { };
            if (::fstatat(fd, entry->d_name, &attributes, AT_SYMLINK_NOFOLLOW) != 0) {
                noteSkipped(skipped, unreadableLine(folder / entry->d_name));
                continue;
            }
            visit(WalkedEntry { folder, entry->d_name, attributes });
            if (S_ISDIR(attributes.st_mode)
                && !into(openFolder(fd, entry->d_name, LastStep::DoNotFollow), folder / entry->d_name))
                return false;
        }
        return true;
    }

    // A folder found in the walk is opened without following a link, should it have become one since.
    bool into(const OpenFolder &dir, const fs::path &path)
    {
        if (!dir) {
            noteSkipped(skipped, unreadableLine(path));
            return true;
        }
        return below(dir.get(), path);
    }
};

} // namespace

bool walkFolder(const fs::path &folder, const std::function<void(const WalkedEntry &)> &visit, QStringList *skipped,
    std::stop_token stop)
{
    Walk walk { visit, skipped, std::move(stop) };
    // The folder itself may be a link (a store kept on another disk).
    return walk.into(openFolder(AT_FDCWD, folder.c_str(), LastStep::Follow), folder);
}
