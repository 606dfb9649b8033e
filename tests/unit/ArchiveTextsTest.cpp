// SPDX-License-Identifier: GPL-3.0-or-later
// What the archive window says: sizes in German, the days and times of copies, the line above the lists, the
// line of what was skipped, and the questions before copies go to the trash.

#include "tools/ArchiveTexts.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace ArchiveTexts;

// Checks the German texts of ArchiveTexts by comparing whole strings, or their opening words, with
// fixed expected ones. Small builders make copies and listings that carry just the values a text
// depends on, so no archive on disk is needed. Sizes inside longer sentences come out in the
// format that the size table pins down, so a change of rounding or separators shows up in several
// tests at once. The singular and plural forms are covered by pairs of calls with one and with
// several items.
constexpr std::uintmax_t KB = 1024;
constexpr std::uintmax_t MB = KB * KB;
constexpr std::uintmax_t GB = MB * KB;

TEST(ArchiveTexts, SizesAreGermanInStepsOf1024)
{
    // The unit is chosen after rounding: 1048575 bytes are 1023.999 KB, which would round to
    // 1024,0, so the text moves on to 1,0 MB. 1023 MB stays in its unit and gets the thousands
    // dot. PB is the last step: the largest 64-bit value, just under 2^64, divided by 2^50 gives
    // 16.384,0 PB.
    const struct {
        std::uintmax_t bytes;
        const char *text;
    } cases[] = {
        { 0, "0 Byte" },
        { 1023, "1023 Byte" },
        { KB, "1,0 KB" },
        { 1500, "1,5 KB" },
        { 1468006, "1,4 MB" },
        // One decimal place would give "1024,0 KB": the next unit says it.
        { MB - 1, "1,0 MB" },
        { 1023 * MB, "1.023,0 MB" },
        { 5 * GB + GB / 2, "5,5 GB" },
        { 3 * GB * KB, "3,0 TB" },
        { std::numeric_limits<std::uintmax_t>::max(), "16.384,0 PB" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(sizeText(c.bytes).toStdString(), c.text) << c.bytes;
}

ArchiveCopy copyOf(QDate day, QDateTime saved, bool pdf = false)
{
    return { "/s/p/x.htm", day, saved, pdf, std::nullopt };
}

TEST(ArchiveTexts, ACopyShowsItsDayAndWhenItWasSaved)
{
    const QDate day(2024, 3, 14);
    EXPECT_EQ(dayText(day), QStringLiteral("14.03.2024"));
    EXPECT_EQ(dayText(QDate()), QStringLiteral("ohne Datum"));
    // The time stands alone only when the copy was saved on its own day. Ten minutes past midnight
    // on the next day, or a copy without a day, needs the date as well, and an invalid time gives
    // "unbekannt".
    EXPECT_EQ(savedText(copyOf(day, QDateTime(day, QTime(7, 5)))), QStringLiteral("07:05"));
    EXPECT_EQ(savedText(copyOf(day, QDateTime(day.addDays(1), QTime(0, 10)))), QStringLiteral("15.03.2024 00:10"));
    EXPECT_EQ(savedText(copyOf(QDate(), QDateTime(day, QTime(9, 0)))), QStringLiteral("14.03.2024 09:00"));
    EXPECT_EQ(savedText(copyOf(day, QDateTime())), QStringLiteral("unbekannt"));
    EXPECT_EQ(kindText(copyOf(day, {}, true)), QStringLiteral("PDF"));
    EXPECT_EQ(kindText(copyOf(day, {}, false)), QString());
}

// Gives one paper per number, holding that many default-constructed copies; { 2, 1000, 3 } makes
// three papers with 1005 copies.
ArchiveListing listingOf(std::initializer_list<std::size_t> copiesPerPaper)
{
    ArchiveListing listing;
    for (std::size_t copies : copiesPerPaper) {
        ArchivePaper paper;
        paper.copies.resize(copies);
        listing.papers.push_back(paper);
    }
    return listing;
}

TEST(ArchiveTexts, TheStoreLineCountsPapersAndCopiesAndTheSpaceOnceKnown)
{
    // No size means that it is still being worked out, which differs from a size of zero.
    EXPECT_EQ(storeLine(listingOf({ 1 }), std::nullopt),
        QStringLiteral("1 Zeitung, 1 Kopie – Platz auf der Platte wird ermittelt..."));
    EXPECT_EQ(storeLine(listingOf({ 2, 1000, 3 }), 3 * MB / 2),
        QStringLiteral("3 Zeitungen, 1.005 Kopien – auf der Platte: 1,5 MB"));
    // The false flag marks the size as a lower bound, hence "mindestens".
    EXPECT_EQ(storeLine(listingOf({ 2 }), 2 * KB, false),
        QStringLiteral("1 Zeitung, 2 Kopien – auf der Platte mindestens 2,0 KB (nicht alles lesbar)"));
}

TEST(ArchiveTexts, TheSkippedLineNamesTheFirstFewAndCountsTheRest)
{
    EXPECT_EQ(skippedLine({}), QString());
    EXPECT_EQ(skippedLine({ QStringLiteral("Nicht lesbar: /a") }), QStringLiteral("Übergangen (1): Nicht lesbar: /a"));
    EXPECT_EQ(skippedLine({ "a", "b", "c" }), QStringLiteral("Übergangen (3): a; b; c"));
    // Three entries are named and the rest counted: 5 - 3 = 2.
    EXPECT_EQ(skippedLine({ "a", "b", "c", "d", "e" }), QStringLiteral("Übergangen (5): a; b; c und 2 weitere"));
    EXPECT_EQ(skippedDetails({ "a", "b" }), QStringLiteral("a\nb"));
    QStringList many;
    // The entries run from 0 to 104. The details stop after the hundredth, which is "99", and
    // count the other five.
    for (int i = 0; i < 105; ++i)
        many << QString::number(i);
    const QString details = skippedDetails(many);
    EXPECT_TRUE(details.endsWith(QStringLiteral("\n99\n… und 5 weitere"))) << details.right(30).toStdString();
    EXPECT_FALSE(details.contains(QStringLiteral("\n100\n")));
}

TEST(ArchiveTexts, TheQuestionsNameTheCountAndTheSize)
{
    EXPECT_EQ(deleteChosenQuestion(1, 1468006),
        QStringLiteral("1 Kopie (1,4 MB) in den Papierkorb verschieben?\n\rJede Kopie geht mit dem Ordner ihrer "
                       "Bilder."));
    EXPECT_TRUE(deleteChosenQuestion(3, 3 * KB).startsWith(QStringLiteral("3 Kopien (3,0 KB) in den Papierkorb")));
    const QDate firstKept(2024, 3, 8);
    // The last argument picks the wording: no value means all papers, 1 the chosen paper, 3 the
    // three chosen ones. The day count does likewise, with 1 giving "von heute" instead of "der
    // letzten 7 Tage".
    EXPECT_EQ(deleteOlderQuestion(12, 2 * GB, 7, firstKept, std::nullopt),
        QStringLiteral("12 Kopien aller Zeitungen vor dem 08.03.2024 (2,0 GB) in den Papierkorb verschieben?\n\rEs "
                       "bleiben die Kopien der letzten 7 Tage. Jede Kopie geht mit dem Ordner ihrer Bilder."));
    EXPECT_TRUE(deleteOlderQuestion(1, 10, 1, firstKept, 1)
                    .startsWith(QStringLiteral("1 Kopie der gewählten Zeitung vor dem 08.03.2024 (10 Byte) in den "
                                               "Papierkorb verschieben?\n\rEs bleiben die Kopien von heute.")));
    EXPECT_TRUE(deleteOlderQuestion(1200, MB, 30, firstKept, 3)
                    .startsWith(QStringLiteral("1.200 Kopien der 3 gewählten Zeitungen vor dem 08.03.2024 (1,0 MB)")));
    // The line names the day before the first kept one, so 8 March gives 07.03.2024.
    EXPECT_EQ(nothingOlderLine(firstKept), QStringLiteral("Keine Kopie ist vom 07.03.2024 oder älter."));
}

TEST(ArchiveTexts, AfterADeletionTheWindowSaysWhatWentAndWhatStayed)
{
    EXPECT_EQ(movedLine(1), QStringLiteral("1 Kopie in den Papierkorb verschoben."));
    // Zero takes the plural.
    EXPECT_EQ(movedLine(0), QStringLiteral("0 Kopien in den Papierkorb verschoben."));
    EXPECT_EQ(stayedText({ QStringLiteral("a: belegt"), QStringLiteral("b: belegt") }),
        QStringLiteral("2 Einträge gingen nicht in den Papierkorb:\n\ra: belegt\n\rb: belegt"));
    EXPECT_EQ(stayedText({ QStringLiteral("a: belegt") }),
        QStringLiteral("1 Eintrag ging nicht in den Papierkorb:\n\ra: belegt"));
}

} // namespace
