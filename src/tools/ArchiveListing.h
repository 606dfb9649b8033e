// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the offline store holds, paper by paper: each page folder of the store ("Land-Gruppe-Titel") with its
// copies ("TitelJJJJMMTT.htm", PDF editions "….pdf"), matched to the catalogue's lines by the folder rule of
// the download. Reads names and file attributes only, never a page's content, and changes nothing.

#include "tools/FrontPageList.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

struct ArchiveCopy {
    // The page file (.htm, .html or .pdf) directly in its paper's folder.
    std::filesystem::path page;
    // The day in the name's last eight digits before the extension; invalid when the name carries none.
    QDate day;
    // When the page file was last written: the time it was saved.
    QDateTime savedAt;
    bool pdf = false;
    // The folder of the page's own files ("…_files") beside it, when there is one.
    std::optional<std::filesystem::path> files;
};

struct ArchivePaper {
    std::filesystem::path folder;
    // The folder's name as text; for a paper of the catalogue its path as the tree shows it
    // ("Land / Gruppe / Titel").
    QString folderName;
    QString pathText;
    // The catalogue's position of the paper; papers without a catalogue line come after all others, by name.
    std::optional<std::size_t> catalogueIndex;
    // Newest first: by day, then by the time saved, then by name; copies without a day last.
    std::vector<ArchiveCopy> copies;

    const ArchiveCopy *newest() const { return copies.empty() ? nullptr : &copies.front(); }
};

struct ArchiveListing {
    // Only folders that hold at least one copy, in the catalogue's order.
    std::vector<ArchivePaper> papers;
    // What could not be listed, one line each, for the reader ("Nicht lesbar: …").
    QStringList skipped;
};

// Lists the store; a store that is missing or cannot be read gives no papers and says so in skipped. Follows no
// link below the store (each is named in skipped). Reads the paper folders side by side on a few threads of its
// own and uses no GUI type, so it may also run on a worker thread.
ArchiveListing listArchive(const std::filesystem::path &store, const std::vector<FrontPage> &catalogue);

// The copies of one page folder alone, newest first (the same rules as listArchive).
std::vector<ArchiveCopy> copiesIn(const std::filesystem::path &paperFolder, QStringList *skipped = nullptr);
