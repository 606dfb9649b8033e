// Names the Save-As dialog proposes and the ending it adds.

#include "platform/SaveAsName.h"

#include <gtest/gtest.h>

namespace {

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

INSTANTIATE_TEST_SUITE_P(Titles, ProposedNames,
    testing::Values(NameCase { "Plain", "Tagesblatt Nord", "Tagesblatt Nord" },
        NameCase { "Umlauts", "Größte Zeitung", "Größte Zeitung" },
        NameCase { "Forbidden", "A/B\\C:D*E?F\"G<H>I|J", "A_B_C_D_E_F_G_H_I_J" },
        NameCase { "ControlCharacters", "A\tB\nC", "A_B_C" }, NameCase { "EndsTrimmed", " .Blatt. ", "Blatt" },
        NameCase { "Empty", "", "Seite" }, NameCase { "OnlyDots", "...", "Seite" }),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST(ProposedNames, LongTitlesAreCut)
{
    EXPECT_EQ(proposedSaveName(QString(300, u'x')).size(), 100);
}

// Titles of 10,000 characters: the name with the download's date and the save's "_files" folder behind it
// must fit a file system's 255-byte name, and no character may be cut in two.
TEST(ProposedNames, HugeTitlesFitAFileSystemName)
{
    struct Row {
        const char *name;
        QString character; // repeated to a title of 10,000 characters
        qsizetype expectedLength;
    };
    const Row rows[] = {
        { "Ascii", QStringLiteral("x"), 100 },
        { "Umlauts", QStringLiteral("ä"), 100 },
        { "ThreeByteCharacters", QStringLiteral("漢"), 66 },
        { "SurrogatePairs", QString::fromUcs4(U"📰"), 100 },
        { "MixedAfterAscii", QStringLiteral("a漢"), 100 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString title = row.character.repeated(10000 / row.character.size());
        const QString name = proposedSaveName(title);
        EXPECT_EQ(name.size(), row.expectedLength);
        EXPECT_TRUE(title.startsWith(name));
        EXPECT_FALSE(name.back().isHighSurrogate());
        EXPECT_LE(name.toUtf8().size() + QByteArrayLiteral("20081314_files").size(), 255);
    }
}

TEST(HtmlEnding, IsAddedOnlyWhenMissing)
{
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt20080314")), QStringLiteral("/a/Blatt20080314.htm"));
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt v. 3.4")), QStringLiteral("/a/Blatt v. 3.4.htm"));
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt.htm")), QStringLiteral("/a/Blatt.htm"));
    EXPECT_EQ(withHtmlEnding(QStringLiteral("/a/Blatt.HTML")), QStringLiteral("/a/Blatt.HTML"));
}

} // namespace
