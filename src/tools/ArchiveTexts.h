// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the archive window says of the store, its papers and copies, in the reader's words.

#include "tools/ArchiveListing.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace ArchiveTexts {

// "1,4 MB": steps of 1024, one decimal place from KB on, German; whole bytes below 1 KB ("512 Byte").
QString sizeText(std::uintmax_t bytes);
// "14.03.2024"; "ohne Datum" for a copy whose name carries no day.
QString dayText(const QDate &day);
// When the copy was saved: "07:12", or "15.03.2024 00:10" when that was not on the copy's day; "unbekannt".
QString savedText(const ArchiveCopy &copy);
// "PDF" for a PDF edition, nothing for a page.
QString kindText(const ArchiveCopy &copy);
// "4 Kopien" / "1 Kopie".
QString copiesText(std::size_t count);

// The line above the lists: how many papers and copies, and what the store takes on the disk (nothing yet
// while that is counted; with a word when not all of it could be read).
QString storeLine(const ArchiveListing &listing, std::optional<std::uintmax_t> bytesOnDisk, bool complete = true);
// Said instead of the lists when there is nothing to show: the store is missing, or holds no copy.
QString emptyStoreLine(bool storeExists);
// "Übergangen (2): Nicht lesbar: …; Ordner ohne Seite: …", the first few of what was skipped; empty when
// nothing was.
QString skippedLine(const QStringList &skipped);
// All of it, one a line, for the line's tool tip: at most a hundred lines and "… und 5 weitere".
QString skippedDetails(const QStringList &skipped);

// The questions before copies go to the trash, naming the count and the size.
QString deleteChosenQuestion(std::size_t copies, std::uintmax_t bytes);
// For the copies before the last keptDays days (firstKept the first of them), of the chosen papers
// (paperCount of them) or of all papers.
QString deleteOlderQuestion(std::size_t copies, std::uintmax_t bytes, int keptDays, const QDate &firstKept,
    std::optional<std::size_t> paperCount);
// When there is no copy that old.
QString nothingOlderLine(const QDate &firstKept);
// What the trash took: "3 Kopien in den Papierkorb verschoben."
QString movedLine(std::size_t copies);
// What stayed, for the message after a deletion: the count, then one line for each.
QString stayedText(const QStringList &failures);

} // namespace ArchiveTexts
