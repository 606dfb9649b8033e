// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeTrash.h"

#include "platform/PathText.h"

#include <string>
#include <system_error>

std::optional<QString> FakeTrash::moveToTrash(const std::filesystem::path &path)
{
    asked.push_back(path);
    const QString refusal = QStringLiteral("Nicht in den Papierkorb verschoben: %1").arg(displayText(path));
    if (refused.count(path))
        return refusal;
    // Numbered like the trash's own names, so that two items of one name both fit.
    std::filesystem::path place = std::filesystem::path(folder_.path().toStdString()) / std::to_string(taken.size());
    place /= path.filename();
    std::error_code error;
    std::filesystem::create_directory(place.parent_path(), error);
    std::filesystem::rename(path, place, error);
    if (error)
        return refusal;
    taken.push_back(place);
    return std::nullopt;
}
