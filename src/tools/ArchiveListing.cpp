// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveListing.h"

#include "platform/PathText.h"
#include "tools/ArchiveSkips.h"
#include "tools/CopyNames.h"
#include "tools/OpenFolder.h"
#include "tools/PageDownloadRules.h"
#include "tools/SideBySide.h"

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

namespace fs = std::filesystem;

// A store holds some hundred paper folders of a few hundred copies each. Every folder is read once, the kinds of
// its entries come with their names where the file system gives them, names are matched as their bytes, and a
// page's own attributes are read only for the time it was saved. The paper folders are read side by side, as
// each waits mostly on the system; the times become local times afterwards, on the calling thread, since that
// conversion takes a lock that every thread would wait for.

namespace {

// An entry's kind as the listing gives it, or from its own attributes where the file system leaves it open.
unsigned char kindOf(DIR *dir, const dirent &entry)
{
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type;
    struct stat attributes { };
    if (::fstatat(::dirfd(dir), entry.d_name, &attributes, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    if (S_ISDIR(attributes.st_mode))
        return DT_DIR;
    if (S_ISLNK(attributes.st_mode))
        return DT_LNK;
    return S_ISREG(attributes.st_mode) ? DT_REG : DT_UNKNOWN;
}

// A copy as read, its time still milliseconds since the epoch.
struct FoundCopy {
    ArchiveCopy copy;
    qint64 writtenMs = 0;
};

bool newerFirst(const FoundCopy &a, const FoundCopy &b)
{
    if (a.copy.day.isValid() != b.copy.day.isValid())
        return a.copy.day.isValid();
    if (a.copy.day != b.copy.day)
        return a.copy.day > b.copy.day;
    if (a.writtenMs != b.writtenMs)
        return a.writtenMs > b.writtenMs;
    return a.copy.page.native() < b.copy.page.native();
}

// What one paper folder holds by name: its copies and its "…_files" folders, keyed by the stem they share.
struct FolderNames {
    std::vector<std::string> copies;
    std::unordered_map<std::string, std::string> filesByStem;
};

FolderNames namesIn(DIR *dir, const fs::path &folder, QStringList *skipped)
{
    FolderNames names;
    while (const dirent *entry = ::readdir(dir)) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        const std::string_view name = entry->d_name;
        const unsigned char kind = kindOf(dir, *entry);
        if (kind == DT_LNK) {
            noteSkipped(skipped, linkSkippedLine(folder / name));
        } else if (kind == DT_DIR) {
            if (const std::optional<std::string_view> stem = filesFolderStem(name))
                names.filesByStem.emplace(*stem, name);
        } else if (kind == DT_REG && copyKindOf(name)) {
            names.copies.emplace_back(name);
        }
    }
    return names;
}

// Each copy's folder of files from those not yet taken; a page takes it before an edition of its day.
void matchFiles(std::vector<FoundCopy> &found, FolderNames &names, const fs::path &folder)
{
    for (const bool pdfs : { false, true }) {
        for (FoundCopy &each : found) {
            if (each.copy.pdf != pdfs)
                continue;
            const auto files = names.filesByStem.find(std::string(stemOf(each.copy.page.filename().native())));
            if (files == names.filesByStem.end())
                continue;
            each.copy.files = folder / files->second;
            names.filesByStem.erase(files);
        }
    }
}

// The folder's copies newest first, with their times as read.
std::vector<FoundCopy> copiesOf(DIR *dir, const fs::path &folder, QStringList *skipped)
{
    FolderNames names = namesIn(dir, folder, skipped);
    std::vector<FoundCopy> found;
    found.reserve(names.copies.size());
    for (const std::string &name : names.copies) {
        struct stat attributes { };
        if (::fstatat(::dirfd(dir), name.c_str(), &attributes, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(attributes.st_mode)) {
            // Gone or changed since the folder was read.
            noteSkipped(skipped, unreadableLine(folder / name));
            continue;
        }
        const bool pdf = copyKindOf(name) == CopyKind::Pdf;
        found.push_back({ { folder / name, dayInName(name), {}, pdf, std::nullopt },
            static_cast<qint64>(attributes.st_mtim.tv_sec) * 1000 + attributes.st_mtim.tv_nsec / 1000000 });
    }
    matchFiles(found, names, folder);
    for (const auto &orphan : names.filesByStem)
        noteSkipped(skipped, filesWithoutPageLine(folder / orphan.second));
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

std::vector<ArchiveCopy> withLocalTimes(std::vector<FoundCopy> &&found)
{
    std::vector<ArchiveCopy> copies;
    copies.reserve(found.size());
    for (FoundCopy &each : found) {
        each.copy.savedAt = QDateTime::fromMSecsSinceEpoch(each.writtenMs);
        copies.push_back(std::move(each.copy));
    }
    return copies;
}

// A folder of the store, to be read for copies.
struct StoreEntry {
    std::string name;
    fs::path path;
};

// The store's folders; a link among them is named in skipped, a file is no paper.
std::vector<StoreEntry> foldersOf(DIR *dir, const fs::path &store, QStringList &skipped)
{
    std::vector<StoreEntry> folders;
    while (const dirent *entry = ::readdir(dir)) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        const unsigned char kind = kindOf(dir, *entry);
        if (kind == DT_LNK)
            skipped << linkSkippedLine(store / entry->d_name);
        else if (kind == DT_DIR)
            folders.push_back({ entry->d_name, store / entry->d_name });
    }
    return folders;
}

struct FolderCopies {
    std::vector<FoundCopy> found;
    QStringList skipped;
};

FolderCopies copiesBelow(int storeFd, const StoreEntry &folder)
{
    FolderCopies read;
    const OpenFolder dir = openFolder(storeFd, folder.name.c_str(), LastStep::DoNotFollow);
    if (!dir)
        read.skipped << unreadableLine(folder.path);
    else
        read.found = copiesOf(dir.get(), folder.path, &read.skipped);
    return read;
}

// The catalogue's position of each page folder name, as the bytes the download names the folder with; the first
// line wins where two give one name.
std::unordered_map<std::string, std::size_t> catalogueFolders(const std::vector<FrontPage> &catalogue)
{
    std::unordered_map<std::string, std::size_t> indexOfFolder;
    indexOfFolder.reserve(catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        indexOfFolder.emplace(pathOfText(pageFolderName(catalogue[i].pathText)).native(), i);
    return indexOfFolder;
}

bool inListingOrder(const ArchivePaper &a, const ArchivePaper &b)
{
    if (a.catalogueIndex.has_value() != b.catalogueIndex.has_value())
        return a.catalogueIndex.has_value();
    if (a.catalogueIndex)
        return *a.catalogueIndex < *b.catalogueIndex;
    if (a.folderName != b.folderName)
        return a.folderName < b.folderName;
    return a.folder.native() < b.folder.native();
}

} // namespace

std::vector<ArchiveCopy> copiesIn(const fs::path &paperFolder, QStringList *skipped)
{
    const OpenFolder dir = openFolder(AT_FDCWD, paperFolder.c_str(), LastStep::DoNotFollow);
    if (!dir) {
        noteSkipped(skipped, unreadableLine(paperFolder));
        return {};
    }
    return withLocalTimes(copiesOf(dir.get(), paperFolder, skipped));
}

ArchiveListing listArchive(const fs::path &store, const std::vector<FrontPage> &catalogue)
{
    ArchiveListing listing;
    // The store itself may be a link, to a folder on another disk.
    const OpenFolder dir = openFolder(AT_FDCWD, store.c_str(), LastStep::Follow);
    if (!dir) {
        listing.skipped << unreadableLine(store);
        return listing;
    }
    const std::vector<StoreEntry> folders = foldersOf(dir.get(), store, listing.skipped);
    std::vector<FolderCopies> read(folders.size());
    runSideBySide(folders.size(), [&](std::size_t i) { read[i] = copiesBelow(::dirfd(dir.get()), folders[i]); });

    const std::unordered_map<std::string, std::size_t> indexOfFolder = catalogueFolders(catalogue);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        listing.skipped << read[i].skipped;
        if (read[i].found.empty())
            continue;
        ArchivePaper paper { folders[i].path, displayText(folders[i].path.filename()), {}, std::nullopt,
            withLocalTimes(std::move(read[i].found)) };
        const auto known = indexOfFolder.find(folders[i].name);
        if (known != indexOfFolder.end())
            paper.catalogueIndex = known->second;
        paper.pathText = paper.catalogueIndex ? catalogue[*paper.catalogueIndex].pathText : paper.folderName;
        listing.papers.push_back(std::move(paper));
    }
    std::sort(listing.papers.begin(), listing.papers.end(), inListingOrder);
    return listing;
}
