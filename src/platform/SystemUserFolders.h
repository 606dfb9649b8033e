// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user folders of the running system: write access as the kernel grants it to this process, and the data
// and config folders from the environment.

#include "UserFolders.h"

#include <filesystem>

class SystemUserFolders : public UserFolders {
public:
    bool canWrite(const std::filesystem::path &folder) const override;
    std::filesystem::path dataHome() const override;
    std::filesystem::path configHome() const override;
};

// The data folder for the values of XDG_DATA_HOME and HOME (either may be null): XDG_DATA_HOME when it is an
// absolute path, otherwise HOME's ".local/share"; a missing HOME falls back to the password database's home.
std::filesystem::path dataHomeFrom(const char *xdgDataHome, const char *home);
// The same for XDG_CONFIG_HOME and HOME's ".config".
std::filesystem::path configHomeFrom(const char *xdgConfigHome, const char *home);
