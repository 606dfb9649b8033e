// SPDX-License-Identifier: GPL-3.0-or-later
// The offline search's byte search: case-blind in UTF-8 and Windows-1252, block boundaries, zero bytes,
// true offsets, and a comparison with a plain reference search on random files; each on every scan path.

#include "platform/InOutError.h"
#include "tools/TextSearch.h"

#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

constexpr std::size_t Block = SearchBuffer::BlockSize;

using Vectors = SearchPattern::Vectors;

// The processor's best path, the one of processors without AVX2, and the plain loop.
const struct {
    const char *name;
    Vectors vectors;
} EveryPath[] = { { "widest vectors", Vectors::Widest }, { "SSE2", Vectors::Sse2 }, { "no vectors", Vectors::None } };

std::int64_t findOnPath(const std::filesystem::path &file, const QString &text, bool caseSensitive, Vectors vectors)
{
    SearchPattern pattern(text, caseSensitive);
    pattern.limitVectors(vectors);
    SearchBuffer buffer;
    return FindTextInFile(file, pattern, buffer);
}

class FindTextInFileTest : public testing::Test {
protected:
    std::filesystem::path withBytes(const std::string &bytes, const char *name = "seite.htm") const
    {
        const std::filesystem::path path = std::filesystem::path(dir_.path().toStdString()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    QTemporaryDir dir_;
};

std::string filler(std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.push_back("<p>Zeitung und Nachrichten des Tages</p>\n"[i % 41]);
    return text;
}

struct Case {
    const char *name;
    std::string bytes;
    QString text;
    std::int64_t offset;
    bool caseSensitive = false;
};

TEST_F(FindTextInFileTest, Table)
{
    const std::string straddling = filler(Block - 4) + "Bundestag" + filler(100);
    const std::string twoBlocksEnd = filler(2 * Block - 9) + "BUNDESTAG";
    const std::string firstByteLastInBlock = filler(Block - 8) + "Bundestag" + filler(100);
    const std::string longerFormFirstByteLastInBlock = filler(Block - 12) + "Bundesländer" + filler(100);
    const std::string xs(254, 'x');
    const QString longest = QString::fromStdString(xs) + QStringLiteral("y"); // 255 characters
    const Case cases[] = {
        { "lower case finds mixed", "Der Bundestag tagt", QStringLiteral("bundestag"), 4 },
        { "upper case finds mixed", "Der Bundestag tagt", QStringLiteral("BUNDESTAG"), 4 },
        { "part of a word", "Der Bundestag tagt", QStringLiteral("tag"), 10 },
        { "case-sensitive misses", "Der Bundestag tagt", QStringLiteral("bundestag"), -1, true },
        { "case-sensitive finds", "Der Bundestag tagt", QStringLiteral("Bundestag"), 4, true },
        { "across the block boundary", straddling, QStringLiteral("bundestag"), Block - 4 },
        { "only the first byte in the block before", firstByteLastInBlock, QStringLiteral("bundestag"), Block - 8 },
        { "only the first byte of the longer form in the block before", longerFormFirstByteLastInBlock,
            QStringLiteral("bundesländer"), Block - 12 },
        { "at the very end", "Der Bundestag", QStringLiteral("BUNDESTAG"), 4 },
        { "at the end of the second block", twoBlocksEnd, QStringLiteral("bundestag"), 2 * Block - 9 },
        { "zero byte inside a match", std::string("Bundes\0tag", 10), QStringLiteral("bundestag"), -1 },
        { "after a zero byte", std::string("Bundes\0tag und Bundestag", 24), QStringLiteral("bundestag"), 15 },
        { "empty file", "", QStringLiteral("bundestag"), -1 },
        { "empty text", "Bundestag", QString(), -1 },
        { "not there", filler(3 * Block), QStringLiteral("Bundestag"), -1 },
        { "umlauts in UTF-8", "Die Bundesländer", QStringLiteral("BUNDESLÄNDER"), 4 },
        { "umlauts in Windows-1252", "Die Bundesl\xE4nder", QStringLiteral("BUNDESLÄNDER"), 4 },
        { "upper umlauts in Windows-1252", "DIE BUNDESL\xC4NDER", QStringLiteral("bundesländer"), 4 },
        { "upper umlauts in UTF-8", "DIE BUNDESLÄNDER", QStringLiteral("bundesländer"), 4 },
        { "sharp s in both",
            "Stra\xDF"
            "e und Straße",
            QStringLiteral("STRAßE"), 0 },
        { "UTF-8 text after Windows-1252",
            "Gr\xFC\xDF"
            "e Grüße",
            QStringLiteral("grüße"), 0 },
        { "Windows-1252 ä is not UTF-8 ö", "Bundesl\xC3\xB6nder", QStringLiteral("bundesländer"), -1 },
        // In UTF-8 the second byte decides the case; read as Windows-1252 it may be no letter (ä: ¤) or another
        // one (Ü: œ).
        { "UTF-8 Ü whose second byte is a Windows-1252 letter", "Die überfahrt", QStringLiteral("ÜBERFAHRT"), 4 },
        { "UTF-8 é and É", "Das Café", QStringLiteral("CAFÉ"), 4 },
        { "UTF-8 À, the first capital", "voilà", QStringLiteral("VOILÀ"), 0 },
        { "UTF-8 Þ, the last capital", "þing", QStringLiteral("ÞING"), 0 },
        { "UTF-8 þ, the last small letter", "ÞING", QStringLiteral("þing"), 0 },
        { "UTF-8 × is no capital of ÷", "3÷4", QStringLiteral("3×4"), -1 },
        { "UTF-8 ÷ is no small ×", "3×4", QStringLiteral("3÷4"), -1 },
        { "UTF-8 ÿ has no capital with the same lead byte: not ß", "Straße", QStringLiteral("straÿe"), -1 },
        { "UTF-8 letters of another lead byte are not folded", "Сова", QStringLiteral("Ё"), -1 },
        { "a text outside the code page", "Lodz und Łódź", QStringLiteral("ŁÓDź"), 9 },
        { "text cut at a zero character", "Bundestag", QStringLiteral("Bund") + QChar(0) + QStringLiteral("x"), 0 },
        { "text cut after 255 characters", xs + "yz", longest + QStringLiteral("y"), 0 },
        { "all 255 characters count", xs + "z", longest, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = withBytes(c.bytes);
        EXPECT_EQ(FindTextInFile(file, c.text, c.caseSensitive), c.offset);
        for (const auto &path : EveryPath)
            EXPECT_EQ(findOnPath(file, c.text, c.caseSensitive, path.vectors), c.offset) << path.name;
    }
}

TEST_F(FindTextInFileTest, EmptyFileNameFindsNothing)
{
    EXPECT_EQ(FindTextInFile(std::filesystem::path(), QStringLiteral("x"), false), -1);
}

TEST_F(FindTextInFileTest, MissingFileIsAnInputOutputError)
{
    const std::filesystem::path missing = std::filesystem::path(dir_.path().toStdString()) / "fehlt.htm";
    EXPECT_THROW(FindTextInFile(missing, QStringLiteral("x"), false), InOutError);
}

// The reference: the whole file at once, each form compared byte by byte with a case table of the few
// bytes the random files are made of.
unsigned char folded(unsigned char byte)
{
    switch (byte) {
    case 'a':
        return 'A';
    case 'b':
        return 'B';
    case 0xE4: // ä in Windows-1252
        return 0xC4;
    case 0xA4: // the second byte of ä in UTF-8
        return 0x84;
    default:
        return byte;
    }
}

std::int64_t referenceFind(const std::string &bytes, const QString &text)
{
    std::int64_t best = -1;
    const QByteArray utf8 = text.toUtf8();
    QByteArray ansi;
    for (QChar c : text)
        ansi.append(static_cast<char>(c.unicode()));
    for (const QByteArray &form : { utf8, ansi }) {
        const auto same = [](char a, char b) {
            return folded(static_cast<unsigned char>(a)) == folded(static_cast<unsigned char>(b));
        };
        const auto at = std::search(bytes.begin(), bytes.end(), form.begin(), form.end(), same);
        if (at != bytes.end() && (best < 0 || at - bytes.begin() < best))
            best = at - bytes.begin();
    }
    return best;
}

TEST_F(FindTextInFileTest, AgreesWithAPlainSearchOnRandomFiles)
{
    std::mt19937 random(20080314);
    const std::string alphabet("aAbB \0\xC3\xA4\x84\xE4\xC4x", 12);
    const QString letters = QStringLiteral("aAbBäÄ x");
    int hits = 0;
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int length = 1 + static_cast<int>(random() % 5);
        for (int i = 0; i < length; ++i)
            text.append(letters[static_cast<int>(random() % letters.size())]);
        std::size_t size = random() % (3 * Block);
        if (round % 3 == 0) // around a block boundary
            size = Block + random() % 16 - 8;
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i)
            bytes.push_back(alphabet[random() % (i % 7 == 0 ? alphabet.size() : 4)]);
        if (round % 2 == 0 && size > 0) { // plant the text, often just before a boundary
            const QByteArray planted = round % 4 == 0 ? text.toUtf8() : text.toLatin1();
            const std::size_t place = std::min<std::size_t>(
                round % 8 == 0 ? Block - random() % 8 : random() % size, size - std::min<std::size_t>(size, 1));
            bytes.replace(place, std::min<std::size_t>(planted.size(), size - place), planted.constData(),
                std::min<std::size_t>(planted.size(), size - place));
        }
        const std::int64_t expected = referenceFind(bytes, text);
        hits += expected >= 0;
        const std::filesystem::path file = withBytes(bytes);
        ASSERT_EQ(FindTextInFile(file, text, false), expected)
            << "round " << round << " text " << text.toStdString() << " size " << size;
        for (const auto &path : EveryPath) {
            ASSERT_EQ(findOnPath(file, text, false, path.vectors), expected)
                << path.name << " round " << round << " text " << text.toStdString() << " size " << size;
        }
    }
    EXPECT_GT(hits, 50); // the table of random files holds hits and misses alike
    EXPECT_LT(hits, 290);
}

// The bytes after the end hold the rest of the text: a scan that looks at one start too many takes it.
TEST(SearchPatternEnd, AMatchLiesWhollyInsideTheBytesAtEveryLength)
{
    const struct {
        const char *name;
        QString text;
        std::string form;
    } rows[] = {
        { "one form", QStringLiteral("bundestag"), "Bundestag" },
        { "the shorter of two forms", QStringLiteral("bundesländer"), "Bundesl\xE4nder" },
        { "the longer of two forms", QStringLiteral("bundesländer"), "Bundesländer" },
    };
    for (const auto &row : rows) {
        for (const auto &path : EveryPath) {
            SCOPED_TRACE(std::string(row.name) + ", " + path.name);
            SearchPattern pattern(row.text, false);
            pattern.limitVectors(path.vectors);
            for (std::size_t end = row.form.size(); end < 150; ++end) {
                std::string bytes = filler(end + 64);
                bytes.replace(end - row.form.size(), row.form.size(), row.form);
                const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
                EXPECT_EQ(pattern.findIn(data, end), static_cast<std::ptrdiff_t>(end - row.form.size())) << end;
                EXPECT_EQ(pattern.findIn(data, end - 1), -1) << end;
            }
        }
    }
}

} // namespace
