// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A trash of the test's own: records every path handed to it and keeps what it takes in a temporary folder,
// so the store changes as with the desktop's trash. Paths the test lists in refused stay where they are.

#include "platform/Trash.h"

#include <QTemporaryDir>

#include <filesystem>
#include <set>
#include <vector>

class FakeTrash : public Trash {
public:
    std::optional<QString> moveToTrash(const std::filesystem::path &path) override;

    // Every path asked for, in order, taken or not.
    std::vector<std::filesystem::path> asked;
    // Where each path taken now lies in the trash.
    std::vector<std::filesystem::path> taken;
    std::set<std::filesystem::path> refused;

private:
    QTemporaryDir folder_;
};
