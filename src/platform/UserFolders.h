// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the rule for the user's files asks of the system: whether this user may write into a folder, and the
// user's data and config folders.

#include <filesystem>

class UserFolders {
public:
    virtual ~UserFolders() = default;
    // True when the running user may create files in the folder.
    virtual bool canWrite(const std::filesystem::path &folder) const = 0;
    // $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
    virtual std::filesystem::path dataHome() const = 0;
    // $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
    virtual std::filesystem::path configHome() const = 0;
};
