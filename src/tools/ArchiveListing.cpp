// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveListing.h"

#include "platform/PathText.h"
#include "tools/ArchiveSkips.h"
#include "tools/PageDownloadRules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const QString FilesSuffix = QStringLiteral("_files");

bool isPageName(const QString &name, bool *pdf)
{
    const QString lower = name.toLower();
    *pdf = lower.endsWith(QLatin1String(".pdf"));
    return *pdf || lower.endsWith(QLatin1String(".htm")) || lower.endsWith(QLatin1String(".html"));
}

QString stemOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QDateTime modifiedAt(const fs::path &file)
{
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error)
        return {};
    const auto system = std::chrono::file_clock::to_sys(written);
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count());
}

bool newerFirst(const ArchiveCopy &a, const ArchiveCopy &b)
{
    if (a.day.isValid() != b.day.isValid())
        return a.day.isValid();
    if (a.day != b.day)
        return a.day > b.day;
    return a.savedAt > b.savedAt;
}

} // namespace

QDate dayOfCopyName(const QString &fileName)
{
    static const QRegularExpression digits(QStringLiteral("(\\d{8})\\.[^.]*$"));
    const QRegularExpressionMatch match = digits.match(fileName);
    if (!match.hasMatch())
        return {};
    return QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd"));
}

std::vector<ArchiveCopy> copiesIn(const fs::path &paperFolder, QStringList *skipped)
{
    std::vector<ArchiveCopy> copies;
    QHash<QString, fs::path> filesFolders;
    std::error_code error;
    fs::directory_iterator entries(paperFolder, error);
    if (error) {
        if (skipped)
            *skipped << unreadableLine(paperFolder);
        return copies;
    }
    for (const fs::directory_entry &entry : entries) {
        const QString name = displayText(entry.path().filename());
        if (entry.is_symlink(error)) {
            if (skipped)
                *skipped << linkSkippedLine(entry.path());
            continue;
        }
        if (entry.is_directory(error)) {
            if (name.endsWith(FilesSuffix))
                filesFolders.insert(name.chopped(FilesSuffix.size()), entry.path());
            continue;
        }
        bool pdf = false;
        if (!entry.is_regular_file(error) || !isPageName(name, &pdf))
            continue;
        copies.push_back({ entry.path(), dayOfCopyName(name), modifiedAt(entry.path()), pdf, std::nullopt });
    }
    for (ArchiveCopy &copy : copies) {
        const auto files = filesFolders.find(stemOf(displayText(copy.page.filename())));
        if (files != filesFolders.end()) {
            copy.files = *files;
            filesFolders.erase(files);
        }
    }
    if (skipped) {
        for (const fs::path &orphan : filesFolders)
            *skipped << filesWithoutPageLine(orphan);
    }
    std::sort(copies.begin(), copies.end(), newerFirst);
    return copies;
}

ArchiveListing listArchive(const fs::path &store, const std::vector<FrontPage> &catalogue)
{
    ArchiveListing listing;
    QHash<QString, std::size_t> indexOfFolder;
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        indexOfFolder.insert(pageFolderName(catalogue[i].pathText), i);

    std::error_code error;
    fs::directory_iterator folders(store, error);
    if (error) {
        listing.skipped << unreadableLine(store);
        return listing;
    }
    for (const fs::directory_entry &entry : folders) {
        if (entry.is_symlink(error) || !entry.is_directory(error))
            continue;
        ArchivePaper paper { entry.path(), displayText(entry.path().filename()), {}, std::nullopt, {} };
        paper.copies = copiesIn(entry.path(), &listing.skipped);
        if (paper.copies.empty())
            continue;
        const auto known = indexOfFolder.constFind(paper.folderName);
        if (known != indexOfFolder.constEnd()) {
            paper.catalogueIndex = *known;
            paper.pathText = catalogue[*known].pathText;
        } else {
            paper.pathText = paper.folderName;
        }
        listing.papers.push_back(std::move(paper));
    }
    std::sort(listing.papers.begin(), listing.papers.end(), [](const ArchivePaper &a, const ArchivePaper &b) {
        if (a.catalogueIndex.has_value() != b.catalogueIndex.has_value())
            return a.catalogueIndex.has_value();
        if (a.catalogueIndex)
            return *a.catalogueIndex < *b.catalogueIndex;
        return a.folderName < b.folderName;
    });
    return listing;
}
