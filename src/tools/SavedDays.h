// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which papers the offline store holds copies of, with the day of each one's newest copy: what the catalogue
// tree marks. Read by the archive's listing rules, folder by folder; uses no GUI type, so it may be read on a
// worker thread and handed to the window when done.

#include "tools/ArchiveListing.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <filesystem>
#include <optional>
#include <stop_token>

class SavedDays {
public:
    // Reads every page folder of the store; a store that is missing or cannot be read gives none. Ends early,
    // with what it read so far, when stop is requested.
    static SavedDays read(const std::filesystem::path &store, std::stop_token stop = {});

    // The day of the newest copy of the paper with this tree path ("Land / Gruppe / Titel"), in the folder the
    // download names after it; invalid when that folder holds no copy.
    QDate newestFor(const QString &pathText) const;
    // Reads the folder of the paper with this tree path again, after copies were saved into it or taken from it.
    void reread(const std::filesystem::path &store, const QString &pathText);
    // How many page folders hold copies.
    qsizetype size() const { return newest_.size(); }

private:
    void take(const QString &folderName, const QDate &day);

    QHash<QString, QDate> newest_;
};

// The store's folder of the paper with this tree path, by the download's folder rule; none for a path whose
// name would be no folder of its own inside the store (empty, "." or "..", or holding a NUL), and none for a
// symbolic link, which the listing never follows either.
std::optional<std::filesystem::path> paperFolderOf(const std::filesystem::path &store, const QString &pathText);

// The day a copy stands for: the day its name carries, else the day it was saved.
QDate dayOf(const ArchiveCopy &copy);
