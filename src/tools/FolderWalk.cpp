// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderWalk.h"

#include "tools/ArchiveSkips.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct DirCloser {
    void operator()(DIR *dir) const { ::closedir(dir); }
};
using OpenFolder = std::unique_ptr<DIR, DirCloser>;

// The folder opened for reading its entries; null when it cannot be read.
OpenFolder openFolder(int parent, const char *name, int flags)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
    if (fd < 0)
        return nullptr;
    DIR *dir = ::fdopendir(fd);
    if (!dir)
        ::close(fd);
    return OpenFolder(dir);
}

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

struct Walk {
    const std::function<void(const WalkedEntry &)> &visit;
    QStringList *skipped;
    std::stop_token stop;

    void say(const QString &line) const
    {
        if (skipped)
            *skipped << line;
    }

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
                say(unreadableLine(folder / entry->d_name));
                continue;
            }
            visit(WalkedEntry { folder, entry->d_name, attributes });
            if (S_ISDIR(attributes.st_mode) && !into(openFolder(fd, entry->d_name, O_NOFOLLOW), folder / entry->d_name))
                return false;
        }
        return true;
    }

    // A folder found in the walk is opened without following a link, should it have become one since.
    bool into(const OpenFolder &dir, const fs::path &path)
    {
        if (!dir) {
            say(unreadableLine(path));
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
    return walk.into(openFolder(AT_FDCWD, folder.c_str(), 0), folder);
}
