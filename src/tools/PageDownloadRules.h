// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of saving a page into the offline store: the page folder's name from the tree path, the
// folders made on the way, and the key string that fills the browser's Save-As dialog.

#include <QDate>
#include <QString>

#include <filesystem>
#include <stdexcept>

// A folder of the offline store could not be made; the text names it ("Fehler beim Erstellen von ... !").
class StoreFolderError : public std::runtime_error {
public:
    explicit StoreFolderError(const std::filesystem::path &folder);
};

// The page folder's name from the bottom panel's tree path: "/" becomes "-", blanks are dropped, leading
// and trailing control characters are trimmed; nothing else changes ("A / B C" gives "A-BC").
QString pageFolderName(const QString &pathText);

// Makes the store (when missing) and the page folder in it (when missing), checking after each that it can be
// entered, and returns the page folder's path with a trailing separator. The working directory stays as it is.
// Throws StoreFolderError for a folder that cannot be made, and also for a name that is empty, "." or ".."
// or holds a NUL, which would land outside the store or elsewhere than named. Throws InOutError when a
// folder cannot be entered.
// Whether the name gives a folder of its own inside the store: not empty, not "." or "..", holding no NUL.
bool namesFolderInside(const QString &folderName);

std::filesystem::path preparePageFolder(const std::filesystem::path &store, const QString &folderName);

// The keys that fill the Save-As dialog: the page folder path in front of the proposed name and, unless
// the user finishes the dialog (manual), today's date as yyyymmdd after it and Enter. Characters the key
// syntax reserves are quoted, so that both are typed exactly.
QString pageDownloadKeys(const std::filesystem::path &pageFolder, const QDate &today, bool manual);
