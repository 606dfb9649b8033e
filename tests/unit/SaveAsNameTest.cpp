// SPDX-License-Identifier: GPL-3.0-or-later
// Names the Save-As dialog proposes and the ending it adds.

#include "platform/SaveAsName.h"

#include <gtest/gtest.h>

namespace {

// Checks how a page or PDF title becomes a file name and how the ending gets behind it.
// proposedSaveName replaces what a file name may not hold, cuts long titles, trims the ends and
// falls back to "Seite" when nothing is left. proposedPdfName picks between the title and the
// address and drops the ".pdf", because the date is typed behind the proposal before withPdfEnding
// puts the ending back. Lengths matter twice: in UTF-16 units, which QString counts, and in UTF-8
// bytes, which the file system counts.
struct NameCase {
    const char *name;
    const char *title;
    const char *proposed;
};

class ProposedNames : public testing::TestWithParam<NameCase> { };

TEST_P(ProposedNames, FitAFileName)
{
    EXPECT_EQ(proposedSaveName(QString::fromUtf8(GetParam().title)), QString::fromUtf8(GetParam().proposed));
}

// Each forbidden or control character becomes one "_", so the length stays the same. Blanks and
// dots go only at the ends; "..." is trimmed to nothing and so becomes "Seite".
INSTANTIATE_TEST_SUITE_P(Titles, ProposedNames,
    testing::Values(NameCase { "Plain", "Tagesblatt Nord", "Tagesblatt Nord" },
        NameCase { "Umlauts", "Größte Zeitung", "Größte Zeitung" },
        NameCase { "Forbidden", "A/B\\C:D*E?F\"G<H>I|J", "A_B_C_D_E_F_G_H_I_J" },
        NameCase { "ControlCharacters", "A\tB\nC", "A_B_C" }, NameCase { "EndsTrimmed", " .Blatt. ", "Blatt" },
        NameCase { "Empty", "", "Seite" }, NameCase { "OnlyDots", "...", "Seite" }),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

// The cut comes first, so a blank or dot it brings to the end is trimmed as well.
TEST(ProposedNames, LongTitlesAreCut)
{
    // In the second row the first 100 units are 99 x and a blank. Trimming before the cut would
    // leave that blank at the end of the name.
    const struct {
        const char *name;
        QString title;
        QString proposed;
    } rows[] = {
        { "plain", QString(300, u'x'), QString(100, u'x') },
        { "a blank at the cut", QString(99, u'x') + QStringLiteral(" Zeitung"), QString(99, u'x') },
        { "a dot at the cut", QString(99, u'x') + QStringLiteral(".de"), QString(99, u'x') },
    };
    for (const auto &row : rows)
        EXPECT_EQ(proposedSaveName(row.title), row.proposed) << row.name;
}

// Titles of 10,000 characters: the name with the download's date and the save's "_files" folder behind it
// must fit a file system's 255-byte name, and no character may be cut in two.
TEST(ProposedNames, HugeTitlesFitAFileSystemName)
{
    struct Row {
        const char *name;
        QString character; // repeated to a title of 10,000 characters
        // Counted in UTF-16 units, so a character outside the basic plane counts as two.
        qsizetype expectedLength;
    };
    // Two limits work together, 100 units and 200 bytes. 100 "ä" take exactly 200 bytes and fit;
    // 67 three-byte characters would take 201, so 66 remain. With "📰a" the 100th unit is the first
    // half of a pair, which is dropped, leaving 99.
    const Row rows[] = {
        { "Ascii", QStringLiteral("x"), 100 },
        { "Umlauts", QStringLiteral("ä"), 100 },
        { "ThreeByteCharacters", QStringLiteral("漢"), 66 },
        { "SurrogatePairs", QString::fromUcs4(U"📰"), 100 },
        { "CutInsideASurrogatePair", QString::fromUcs4(U"📰a"), 99 },
        { "MixedAfterAscii", QStringLiteral("a漢"), 100 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Dividing by the unit count keeps the titles about equally long: "📰a" has 3 units and is
        // repeated 3333 times, giving 9999.
        const QString title = row.character.repeated(10000 / row.character.size());
        const QString name = proposedSaveName(title);
        EXPECT_EQ(name.size(), row.expectedLength);
        EXPECT_TRUE(title.startsWith(name));
        // A high surrogate at the end would be a pair cut in two.
        EXPECT_FALSE(name.back().isHighSurrogate());
        // At most 200 bytes of name and 14 for the date and "_files" make 214.
        EXPECT_LE(name.toUtf8().size() + QByteArrayLiteral("20081314_files").size(), 255);
    }
}

TEST(HtmlEnding, IsAddedOnlyWhenMissing)
{
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt20080314")), QStringLiteral("/a/Blatt20080314.htm"));
    // The ".4" belongs to the title and must not pass for an ending.
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt v. 3.4")), QStringLiteral("/a/Blatt v. 3.4.htm"));
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt.htm")), QStringLiteral("/a/Blatt.htm"));
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt.HTML")), QStringLiteral("/a/Blatt.HTML"));
}

// A PDF's name in the store: the proposed name without its ending, the date the download types behind it, then
// ".pdf", which the dialog adds.
TEST(PdfNames, AreTheProposedNameWithoutItsEndingThenTheDateThenPdf)
{
    const struct {
        const char *name;
        // Used when it is the document's own title. An empty one, or one that only repeats the
        // address, gives way to the file name in the address.
        const char *title;
        // Percent codes in its file name are decoded, so "%23" ends up as "#" in the saved name.
        const char *address;
        const char *saved;
    } rows[] = {
        { "the engine's title from the address", "127.0.0.1:8080/epaper/ausgabe.pdf",
            "http://127.0.0.1:8080/epaper/ausgabe.pdf", "ausgabe20261217.pdf" },
        { "the file's name as title", "ausgabe.pdf", "https://zeitung.example/ausgabe.pdf?v=2", "ausgabe20261217.pdf" },
        { "an ending in capitals", "AUSGABE.PDF", "https://zeitung.example/AUSGABE.PDF", "AUSGABE20261217.pdf" },
        { "an encoded name", "zeitung.example/Gro%C3%9Fe%20Ausgabe.pdf",
            "https://zeitung.example/Gro%C3%9Fe%20Ausgabe.pdf", "Große Ausgabe20261217.pdf" },
        { "the engine's title of an encoded address, decoded", "zeitung.example/Große Ausgabe.pdf",
            "https://zeitung.example/Gro%C3%9Fe%20Ausgabe.pdf", "Große Ausgabe20261217.pdf" },
        { "a local file's encoded address", "file:///home/leser/Gro%C3%9Fe%20Ausgabe.pdf",
            "file:///home/leser/Gro%C3%9Fe%20Ausgabe.pdf", "Große Ausgabe20261217.pdf" },
        { "a local file's path", "/home/leser/Große Ausgabe.pdf", "file:///home/leser/Gro%C3%9Fe%20Ausgabe.pdf",
            "Große Ausgabe20261217.pdf" },
        { "an encoded number sign", "", "https://zeitung.example/Ausgabe%2317.pdf", "Ausgabe#1720261217.pdf" },
        { "the document's own title, dots kept", "Tagesblatt 17.12.2026", "https://zeitung.example/a.pdf",
            "Tagesblatt 17.12.202620261217.pdf" },
        { "a title with a slash", "Nord/Süd.pdf", "https://zeitung.example/x.pdf", "Nord_Süd20261217.pdf" },
        { "an address without a file name", "zeitung.example/", "https://zeitung.example/", "Seite20261217.pdf" },
        { "only the ending", ".pdf", "https://zeitung.example/.pdf", "Seite20261217.pdf" },
        { "no title", "", "https://zeitung.example/heute", "heute20261217.pdf" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The title "Nord/Süd.pdf" is no path: its slash becomes "_" and "Nord" is kept.
        const QString proposed = proposedPdfName(QString::fromUtf8(row.title), QUrl(QString::fromUtf8(row.address)));
        // The date goes on before the ending. Had the proposal kept its ".pdf", the date would
        // stand behind it and a second ".pdf" would follow.
        EXPECT_EQ(withPdfEnding(proposed + QStringLiteral("20261217")), QString::fromUtf8(row.saved));
    }
}

TEST(PdfNames, ThePdfEndingIsAddedOnce)
{
    EXPECT_EQ(withPdfEnding(QStringLiteral("/a/Blatt20261217")), QStringLiteral("/a/Blatt20261217.pdf"));
    EXPECT_EQ(withPdfEnding(QStringLiteral("/a/Blatt.pdf")), QStringLiteral("/a/Blatt.pdf"));
    EXPECT_EQ(withPdfEnding(QStringLiteral("/a/Blatt.PDF")), QStringLiteral("/a/Blatt.PDF"));
    // Only ".pdf" counts as present, so another ending stays and becomes part of the name.
    EXPECT_EQ(withPdfEnding(QStringLiteral("/a/Blatt.htm")), QStringLiteral("/a/Blatt.htm.pdf"));
}

} // namespace
