// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenFolder.h"

#include <fcntl.h>
#include <unistd.h>

// Opens a directory as a stream that closes itself when its owner goes.
void FolderCloser::operator()(DIR *dir) const
{
    ::closedir(dir);
}

OpenFolder openFolder(int parent, const char *name, LastStep lastStep)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (lastStep == LastStep::DoNotFollow ? O_NOFOLLOW : 0);
    const int fd = ::openat(parent, name, flags);
    if (fd < 0)
        return nullptr;
    // On success the stream owns fd and closedir closes it; on failure fd still belongs to this
    // function.
    DIR *dir = ::fdopendir(fd);
    if (!dir)
        ::close(fd);
    return OpenFolder(dir);
}

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}
