// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFiles.h"

#include "PathText.h"

#include <QString>
#include <QStringList>

bool fileExists(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

namespace {

// The one entry of the folder whose name shows as the text.
std::optional<std::filesystem::path> entryShownAs(const std::filesystem::path &folder, const QString &name)
{
    std::optional<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path &entry = it->path();
        if (displayText(entry.filename()) != name)
            continue;
        if (found)
            return std::nullopt;
        found = entry;
    }
    return found;
}

} // namespace

std::optional<std::filesystem::path> nativePathOf(const QString &shownPath)
{
    if (!shownPath.startsWith(u'/'))
        return std::nullopt;
    std::filesystem::path path = "/";
    for (const QString &part : shownPath.split(u'/', Qt::SkipEmptyParts)) {
        std::filesystem::path next = path / pathOfText(part);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(next, error))) {
            const std::optional<std::filesystem::path> entry = entryShownAs(path, part);
            if (!entry)
                return std::nullopt;
            next = *entry;
        }
        path = std::move(next);
    }
    return path;
}
