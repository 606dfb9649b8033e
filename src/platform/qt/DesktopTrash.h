// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The freedesktop trash through Qt: a path on the file system of the user's data folder goes to
// $XDG_DATA_HOME/Trash (files/ with its note in info/), one on another file system to that file system's own
// trash at its top (.Trash/UID or .Trash-UID).

#include "platform/Trash.h"

class DesktopTrash : public Trash {
public:
    std::optional<QString> moveToTrash(const std::filesystem::path &path) override;
};
