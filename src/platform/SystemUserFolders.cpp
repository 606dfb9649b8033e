// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemUserFolders.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

// Asked with the effective user and capabilities, as a file would be created; nothing is written to find out.
bool SystemUserFolders::canWrite(const std::filesystem::path &folder) const
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::filesystem::path SystemUserFolders::dataHome() const
{
    return dataHomeFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path SystemUserFolders::configHome() const
{
    return configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

namespace {

// The XDG folder given in its variable when that is absolute, otherwise the default below the home folder.
std::filesystem::path xdgFolder(const char *variable, const char *home, const std::filesystem::path &underHome)
{
    if (variable && std::filesystem::path(variable).is_absolute())
        return variable;
    std::filesystem::path base = home && *home ? home : "";
    if (base.empty()) {
        if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
            base = entry->pw_dir;
    }
    return base / underHome;
}

} // namespace

std::filesystem::path dataHomeFrom(const char *xdgDataHome, const char *home)
{
    return xdgFolder(xdgDataHome, home, std::filesystem::path(".local") / "share");
}

std::filesystem::path configHomeFrom(const char *xdgConfigHome, const char *home)
{
    return xdgFolder(xdgConfigHome, home, ".config");
}
