// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderNames.h"

QStringList namesIn(const std::filesystem::path &folder)
{
    QStringList names;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}
