// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedDays.h"

#include "platform/PathText.h"
#include "tools/CopyNames.h"
#include "tools/PageDownloadRules.h"

#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The day of the folder's newest copy, as the listing would give it; invalid when it holds none. The names are
// enough where they carry a day, so the copies' own attributes are read only for a folder whose copies carry
// none: reading a whole store then takes a fraction of listing it.
QDate newestIn(const fs::path &paperFolder)
{
    std::error_code error;
    fs::directory_iterator entries(paperFolder, error);
    if (error)
        return {};
    QDate newest;
    bool undated = false;
    for (const fs::directory_entry &entry : entries) {
        if (entry.is_symlink(error) || !entry.is_regular_file(error))
            continue;
        const std::string name = entry.path().filename().native();
        if (!copyKindOf(name))
            continue;
        const QDate day = dayInName(name);
        if (!day.isValid())
            undated = true;
        else if (day > newest)
            newest = day;
    }
    if (newest.isValid() || !undated)
        return newest;
    const std::vector<ArchiveCopy> copies = copiesIn(paperFolder);
    return copies.empty() ? QDate() : dayOf(copies.front());
}

} // namespace

SavedDays SavedDays::read(const fs::path &store, std::stop_token stop)
{
    SavedDays days;
    std::error_code error;
    fs::directory_iterator folders(store, error);
    if (error)
        return days;
    for (const fs::directory_entry &entry : folders) {
        if (stop.stop_requested())
            break;
        // The listing's rule: a store folder that is a symbolic link is no paper's folder.
        if (entry.is_symlink(error) || !entry.is_directory(error))
            continue;
        days.take(displayText(entry.path().filename()), newestIn(entry.path()));
    }
    return days;
}

QDate SavedDays::newestFor(const QString &pathText) const
{
    return newest_.value(pageFolderName(pathText));
}

void SavedDays::reread(const fs::path &store, const QString &pathText)
{
    const std::optional<fs::path> folder = paperFolderOf(store, pathText);
    take(pageFolderName(pathText), folder ? newestIn(*folder) : QDate());
}

void SavedDays::take(const QString &folderName, const QDate &day)
{
    if (day.isValid())
        newest_.insert(folderName, day);
    else
        newest_.remove(folderName);
}

std::optional<fs::path> paperFolderOf(const fs::path &store, const QString &pathText)
{
    const QString name = pageFolderName(pathText);
    if (!namesFolderInside(name))
        return std::nullopt;
    fs::path folder = store / pathOfText(name);
    std::error_code error;
    if (fs::is_symlink(folder, error))
        return std::nullopt;
    return folder;
}

QDate dayOf(const ArchiveCopy &copy)
{
    return copy.day.isValid() ? copy.day : copy.savedAt.date();
}
