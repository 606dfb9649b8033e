// The delivered catalogue: every source line well formed, and all of them in the built catalogue file.

#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueRecord.h"
#include "catalogue/CatalogueSource.h"

#include <QFile>

#include <gtest/gtest.h>
#include <set>

namespace {

CatalogueSource::ParseResult readSource()
{
    QFile source(QStringLiteral(LESARIUM_SOURCE_DIR "/data/LesarDB.tsv"));
    if (!source.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the catalogue source";
        return {};
    }
    return CatalogueSource::parse(QString::fromUtf8(source.readAll()));
}

TEST(DeliveredCatalogue, EverySourceLineHasTheShapeOfACatalogueLine)
{
    const CatalogueSource::ParseResult source = readSource();
    for (const std::string &error : source.errors)
        ADD_FAILURE() << error;
    ASSERT_FALSE(source.entries.empty());

    std::set<std::string> keys;
    for (const CatalogueSource::Entry &entry : source.entries) {
        for (const std::string &problem : CatalogueSource::check(entry))
            ADD_FAILURE() << "line " << entry.lineNumber << ": " << problem;
        const std::string line = CatalogueSource::toLine(entry);
        EXPECT_TRUE(keys.insert(std::string(CatalogueRecord::EntryKey(line))).second)
            << "line " << entry.lineNumber << " repeats country, group and title";
    }
}

TEST(DeliveredCatalogue, BuiltFileHoldsEverySourceLine)
{
    const CatalogueSource::ParseResult source = readSource();
    const std::vector<std::string> built = CatalogueFile::read(LESARIUM_PROGRAM_DIR "/LesarDB.lrx");
    const std::multiset<std::string> builtLines(built.begin(), built.end());

    EXPECT_EQ(built.size(), source.entries.size());
    for (const CatalogueSource::Entry &entry : source.entries)
        EXPECT_EQ(builtLines.count(CatalogueSource::toLine(entry)), 1u) << "line " << entry.lineNumber;
}

TEST(CatalogueSource, ChecksCatchMalformedLines)
{
    const struct {
        const char *name;
        const char *text;
        bool valid;
    } cases[] = {
        { "good", "Schweiz\tBern\tDer Bund\thttps://www.derbund.ch/", true },
        { "country too long", "Deutschland und mehr\tBern\tDer Bund\thttps://www.derbund.ch/", false },
        { "title too long", "Schweiz\tBern\tDer Bund und noch viel mehr Text dazu\thttps://x.ch/", false },
        { "not Windows-1252", "Schweiz\tBern\tDer Bund \u4e2d\thttps://www.derbund.ch/", false },
        { "no scheme", "Schweiz\tBern\tDer Bund\twww.derbund.ch", false },
        { "ftp scheme", "Schweiz\tBern\tDer Bund\tftp://www.derbund.ch/", false },
        { "no host", "Schweiz\tBern\tDer Bund\thttps:///", false },
        { "empty group", "Schweiz\t\tDer Bund\thttps://www.derbund.ch/", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CatalogueSource::ParseResult result = CatalogueSource::parse(QString::fromUtf8(c.text));
        ASSERT_EQ(result.entries.size(), 1u);
        EXPECT_EQ(CatalogueSource::check(result.entries.front()).empty(), c.valid);
    }
    EXPECT_EQ(CatalogueSource::parse(QStringLiteral("Schweiz\tBern\thttps://www.derbund.ch/")).errors.size(), 1u);
    EXPECT_TRUE(CatalogueSource::parse(QStringLiteral("# comment\n\n")).entries.empty());
}

TEST(CatalogueSource, LinesArePaddedToTheirColumns)
{
    const CatalogueSource::ParseResult result
        = CatalogueSource::parse(QStringLiteral("Österreich\tKärnten\tKleine Zeitung\thttps://www.kleinezeitung.at/"));
    const std::string line = CatalogueSource::toLine(result.entries.front());

    EXPECT_EQ(CatalogueRecord::country(line), "\xD6sterreich     ");
    EXPECT_EQ(CatalogueRecord::group(line), std::string("K\xE4rnten") + std::string(23, ' '));
    EXPECT_EQ(CatalogueRecord::title(line), "Kleine Zeitung" + std::string(16, ' '));
    EXPECT_EQ(CatalogueRecord::url(line), "https://www.kleinezeitung.at/");
}

} // namespace
