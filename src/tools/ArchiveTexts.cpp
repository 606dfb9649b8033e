// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveTexts.h"

#include "catalogue/SavedMark.h"

#include <QLocale>

#include <array>

namespace {

// Turns the archive's counts, sizes, days and lists of left-out entries into the German text of
// its window. The locale is fixed to German and built once, on first use, so digit grouping and
// the decimal comma do not follow the system's settings. The short texts for counts, sizes and
// days are reused inside the longer lines and questions, so a change to one of them shows in those
// as well. Figures come from the caller; nothing is counted on the disk here.
const QLocale &german()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString count(std::uintmax_t number)
{
    return german().toString(static_cast<qulonglong>(number));
}

QString countOf(std::size_t number, const char *one, const char *many)
{
    // Only exactly 1 takes the singular, so zero reads "0 Kopien". The words go through fromUtf8
    // because some of them hold umlauts.
    return QStringLiteral("%1 %2").arg(count(number), QString::fromUtf8(number == 1 ? one : many));
}

// What the lines of skipped entries show at most before "und … weitere".
constexpr qsizetype SkippedShown = 3;
// And in its tool tip.
constexpr qsizetype SkippedDetailed = 100;

} // namespace

namespace ArchiveTexts {

QString sizeText(std::uintmax_t bytes)
{
    static const std::array<const char *, 5> units = { "KB", "MB", "GB", "TB", "PB" };
    if (bytes < 1024)
        return QStringLiteral("%1 Byte").arg(bytes);
    // 1536 bytes give 1.5 and so "1,5 KB". 1048525 bytes give just over 1023.95 and step up to
    // "1,0 MB", where one byte less stays in KB. The loop stops at the last unit, so larger values
    // stay in PB.
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // The step up comes where one decimal place would round to 1024.
    while (value >= 1023.95 && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    return german().toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString dayText(const QDate &day)
{
    return day.isValid() ? copyDayText(day) : QStringLiteral("ohne Datum");
}

QString savedText(const ArchiveCopy &copy)
{
    if (!copy.savedAt.isValid())
        return QStringLiteral("unbekannt");
    // A copy without a valid day never equals the date of a valid savedAt, so it gets the long
    // form with the date.
    if (copy.savedAt.date() == copy.day)
        return copy.savedAt.toString(QStringLiteral("hh:mm"));
    return copy.savedAt.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
}

QString kindText(const ArchiveCopy &copy)
{
    return copy.pdf ? QStringLiteral("PDF") : QString();
}

QString copiesText(std::size_t number)
{
    return countOf(number, "Kopie", "Kopien");
}

QString storeLine(const ArchiveListing &listing, std::optional<std::uintmax_t> bytesOnDisk, bool complete)
{
    // Copies are summed over all papers of the listing, independently of the size on disk, so this
    // part can be shown while the size is still unknown.
    std::size_t copies = 0;
    for (const ArchivePaper &paper : listing.papers)
        copies += paper.copies.size();
    const QString contents
        = QStringLiteral("%1, %2").arg(countOf(listing.papers.size(), "Zeitung", "Zeitungen"), copiesText(copies));
    // No value means the size is still being determined; a value of 0 is a result and is shown as
    // one. The complete flag counts only once there is a size.
    if (!bytesOnDisk)
        return contents + QStringLiteral(" – Platz auf der Platte wird ermittelt...");
    if (!complete)
        return contents
            + QStringLiteral(" – auf der Platte mindestens %1 (nicht alles lesbar)").arg(sizeText(*bytesOnDisk));
    return contents + QStringLiteral(" – auf der Platte: %1").arg(sizeText(*bytesOnDisk));
}

QString emptyStoreLine(bool storeExists)
{
    if (!storeExists)
        return QStringLiteral("Der Offline-Speicher ist nicht vorhanden: Es wurden noch keine Zeitungsseiten "
                              "gespeichert, oder sein Ordner wurde entfernt.");
    return QStringLiteral("Im Offline-Speicher liegen keine Kopien.");
}

QString skippedLine(const QStringList &skipped)
{
    if (skipped.isEmpty())
        return {};
    // The number in brackets is the full count, not the count shown: five entries give "Übergangen
    // (5)", three of them and " und 2 weitere". Both arguments go into one arg call, so a "%1"
    // inside a path is not taken for a placeholder.
    QString line = QStringLiteral("Übergangen (%1): %2")
                       .arg(count(static_cast<std::uintmax_t>(skipped.size())),
                           skipped.mid(0, SkippedShown).join(QStringLiteral("; ")));
    if (skipped.size() > SkippedShown)
        line
            += QStringLiteral(" und %1 weitere").arg(count(static_cast<std::uintmax_t>(skipped.size() - SkippedShown)));
    return line;
}

QString skippedDetails(const QStringList &skipped)
{
    // mid stops at the end of a shorter list, so no length check is needed before it.
    QString details = skipped.mid(0, SkippedDetailed).join(QLatin1Char('\n'));
    if (skipped.size() > SkippedDetailed)
        details += QStringLiteral("\n… und %1 weitere").arg(count(std::uintmax_t(skipped.size() - SkippedDetailed)));
    return details;
}

QString deleteChosenQuestion(std::size_t copies, std::uintmax_t bytes)
{
    return QStringLiteral("%1 (%2) in den Papierkorb verschieben?\n\rJede Kopie geht mit dem Ordner ihrer Bilder.")
        .arg(copiesText(copies), sizeText(bytes));
}

QString deleteOlderQuestion(std::size_t copies, std::uintmax_t bytes, int keptDays, const QDate &firstKept,
    std::optional<std::size_t> paperCount)
{
    // No paper count means all papers. The phrases are in the genitive, as they follow "3 Kopien"
    // in the question.
    QString papers = QStringLiteral("aller Zeitungen");
    if (paperCount)
        papers = *paperCount == 1 ? QStringLiteral("der gewählten Zeitung")
                                  : QStringLiteral("der %1 gewählten Zeitungen").arg(count(*paperCount));
    // keptDays must not be negative, since the cast to an unsigned type would make it a huge
    // number.
    const QString kept = keptDays == 1 ? QStringLiteral("von heute")
                                       : QStringLiteral("der letzten %1 Tage").arg(count(std::uintmax_t(keptDays)));
    // keptDays and firstKept are not checked against each other; the caller must pass a matching
    // pair, or the two sentences contradict each other.
    return QStringLiteral("%1 %2 vor dem %3 (%4) in den Papierkorb verschieben?\n\rEs bleiben die Kopien %5. Jede "
                          "Kopie geht mit dem Ordner ihrer Bilder.")
        .arg(copiesText(copies), papers, dayText(firstKept), sizeText(bytes), kept);
}

QString nothingOlderLine(const QDate &firstKept)
{
    // The day before the first kept one is the newest that would count as older: for 14.03.2024
    // the line names 13.03.2024.
    return QStringLiteral("Keine Kopie ist vom %1 oder älter.").arg(dayText(firstKept.addDays(-1)));
}

QString movedLine(std::size_t copies)
{
    return QStringLiteral("%1 in den Papierkorb verschoben.").arg(copiesText(copies));
}

QString stayedText(const QStringList &failures)
{
    // The verb is part of the counted words, so that it agrees with the number.
    return QStringLiteral("%1 nicht in den Papierkorb:\n\r%2")
        .arg(countOf(static_cast<std::size_t>(failures.size()), "Eintrag ging", "Einträge gingen"),
            failures.join(QStringLiteral("\n\r")));
}

} // namespace ArchiveTexts
