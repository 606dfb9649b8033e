// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's trash: a file or folder moved there can be put back by the user; nothing is removed outright.

#include <QString>

#include <filesystem>
#include <optional>

class Trash {
public:
    virtual ~Trash() = default;
    // Moves the file or folder (a symbolic link as the link itself) into the trash. Nothing when it went there;
    // else a German sentence naming the path and the cause, and the path stays where it was.
    virtual std::optional<QString> moveToTrash(const std::filesystem::path &path) = 0;
};
