// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFiles.h"

#include "InOutError.h"
#include "PathText.h"

#include <QString>
#include <QStringList>

bool fileExists(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

void checkEnterable(const std::filesystem::path &folder)
{
    // Looking up "." in the folder needs what entering it needs, and fails with the same error: a folder, and
    // the right to search it and every folder on the way.
    std::error_code error;
    [[maybe_unused]] const std::filesystem::file_status status = std::filesystem::status(folder / ".", error);
    if (error)
        throw InOutError("cannot enter " + folder.string() + ": " + error.message());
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
