// SPDX-License-Identifier: GPL-3.0-or-later
// The delivered catalogue: every source line well formed, each paper at its own address with its evidence
// recorded beside it, every confirmed paper on evidence from 2021 or later, and all of them in the built
// catalogue file.

#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueRecord.h"
#include "catalogue/CatalogueSource.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// One evidence line: address, verdict, date of the newest evidence, where it was found, what it shows.
struct Evidence {
    int lineNumber = 0;
    QStringList fields;
};

std::vector<Evidence> readEvidence()
{
    QFile file(QStringLiteral(LESARIUM_SOURCE_DIR "/data/LesarDB-sources.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the catalogue's sources file";
        return {};
    }
    std::vector<Evidence> lines;
    const QStringList text = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < text.size(); ++i) {
        const QString line = text.at(i);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        lines.push_back({ i + 1, line.split(QLatin1Char('\t')) });
    }
    return lines;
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

TEST(DeliveredCatalogue, NoTwoPapersShareAnAddress)
{
    const CatalogueSource::ParseResult source = readSource();
    std::map<std::string, int> firstLine;
    for (const CatalogueSource::Entry &entry : source.entries) {
        const auto [at, isNew] = firstLine.emplace(entry.address.toStdString(), entry.lineNumber);
        EXPECT_TRUE(isNew) << "line " << entry.lineNumber << " uses the address of line " << at->second;
    }
}

// Evidence counts as fresh when it is dated 2021 or later and names the page it stands on.
bool isFresh(const Evidence &line)
{
    bool isYear = false;
    const int year = line.fields.at(2).left(4).toInt(&isYear);
    return isYear && year >= 2021 && line.fields.at(3) != QStringLiteral("-");
}

TEST(DeliveredCatalogue, EveryConfirmedLineCitesAPageFrom2021OrLater)
{
    for (const Evidence &line : readEvidence()) {
        ASSERT_EQ(line.fields.size(), 5) << "sources line " << line.lineNumber;
        if (line.fields.at(1) != QStringLiteral("confirmed"))
            continue;
        EXPECT_TRUE(isFresh(line)) << "sources line " << line.lineNumber << " is confirmed on "
                                   << line.fields.at(2).toStdString() << " at " << line.fields.at(3).toStdString();
    }
}

// Each country keeps at least one paper confirmed on fresh evidence (a line whose address was changed on
// such evidence counts too). The papers of the countries listed here still exist and wait for fresh evidence
// at their address, which two passes over the stored pages did not find; a country leaves the list as soon as
// one of its papers is confirmed.
TEST(DeliveredCatalogue, EveryCountryKeepsAConfirmedLine)
{
    const std::set<std::string> withoutFreshEvidence
        = { "Albanien", "Australien", "Frankreich", "Kanada", "Litauen", "Namibia", "Ukraine" };

    std::set<std::string> freshAddresses;
    for (const Evidence &line : readEvidence()) {
        ASSERT_EQ(line.fields.size(), 5) << "sources line " << line.lineNumber;
        const QString &verdict = line.fields.at(1);
        if ((verdict == QStringLiteral("confirmed") || verdict == QStringLiteral("changed")) && isFresh(line))
            freshAddresses.insert(line.fields.at(0).toStdString());
    }

    std::set<std::string> countries;
    std::set<std::string> confirmedCountries;
    for (const CatalogueSource::Entry &entry : readSource().entries) {
        countries.insert(entry.country.toStdString());
        if (freshAddresses.count(entry.address.toStdString()) != 0)
            confirmedCountries.insert(entry.country.toStdString());
    }
    ASSERT_FALSE(countries.empty());
    for (const std::string &country : countries) {
        if (withoutFreshEvidence.count(country) != 0) {
            EXPECT_EQ(confirmedCountries.count(country), 0u)
                << country << " now has a confirmed line: take it off the list of countries without fresh evidence";
        } else {
            EXPECT_EQ(confirmedCountries.count(country), 1u) << country << " has no confirmed line";
        }
    }
    for (const std::string &country : withoutFreshEvidence)
        EXPECT_EQ(countries.count(country), 1u) << country << " is no longer in the catalogue";
}

TEST(DeliveredCatalogue, SourcesFileLinesAreWellFormed)
{
    const std::vector<Evidence> evidence = readEvidence();
    ASSERT_FALSE(evidence.empty());

    const QStringList verdicts
        = { QStringLiteral("confirmed"), QStringLiteral("changed"), QStringLiteral("kept without evidence") };
    const QRegularExpression date(QStringLiteral("^(\\d{4}(-\\d{2}(-\\d{2})?)?|unbekannt)$"));
    const QRegularExpression page(QStringLiteral("^(-|https?://\\S+)$"));
    std::set<std::string> addresses;
    for (const Evidence &line : evidence) {
        SCOPED_TRACE("sources line " + std::to_string(line.lineNumber));
        ASSERT_EQ(line.fields.size(), 5);
        EXPECT_TRUE(addresses.insert(line.fields.at(0).toStdString()).second) << "address listed twice";
        EXPECT_TRUE(verdicts.contains(line.fields.at(1))) << line.fields.at(1).toStdString();
        EXPECT_TRUE(date.match(line.fields.at(2)).hasMatch()) << line.fields.at(2).toStdString();
        EXPECT_TRUE(page.match(line.fields.at(3)).hasMatch()) << line.fields.at(3).toStdString();
        EXPECT_FALSE(line.fields.at(4).trimmed().isEmpty()) << "no finding";
    }
}

TEST(DeliveredCatalogue, EveryPaperHasAnEntryInTheSourcesFile)
{
    const CatalogueSource::ParseResult source = readSource();
    std::set<std::string> withEvidence;
    for (const Evidence &line : readEvidence())
        withEvidence.insert(line.fields.at(0).toStdString());

    std::set<std::string> inCatalogue;
    for (const CatalogueSource::Entry &entry : source.entries) {
        inCatalogue.insert(entry.address.toStdString());
        EXPECT_EQ(withEvidence.count(entry.address.toStdString()), 1u)
            << "line " << entry.lineNumber << " has no entry in the sources file";
    }
    for (const std::string &address : withEvidence)
        EXPECT_EQ(inCatalogue.count(address), 1u) << address << " is in the sources file but not in the catalogue";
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
        { "title of exactly 30", "Schweiz\tBern\tDer Bund: Nachrichten aus Bern\thttps://x.ch/", true },
        { "address with a blank", "Schweiz\tBern\tDer Bund\thttps://www.derbund.ch/ heute", false },
        { "address without a top-level domain", "Schweiz\tBern\tDer Bund\thttps://derbund/", false },
        { "written with CR LF", "Schweiz\tBern\tDer Bund\thttps://www.derbund.ch/\r\n", true },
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

// Comments, empty lines and lines of blanks are skipped but counted, so every error names the line to mend.
TEST(CatalogueSource, ErrorsAndEntriesNameTheirLineInTheFile)
{
    const CatalogueSource::ParseResult result
        = CatalogueSource::parse(QStringLiteral("# Land\tGruppe\tTitel\tAdresse\r\n\r\n   \nSchweiz\tBern\tDer Bund\r\n"
                                                "Schweiz\tBern\tDer Bund\thttps://www.derbund.ch/\r\n"
                                                "Schweiz\tBern\tDer Bund\thttps://www.derbund.ch/\tmehr\n"));
    EXPECT_EQ(result.errors,
        (std::vector<std::string> {
            "line 4: expected 4 tab-separated fields", "line 6: expected 4 tab-separated fields" }));
    ASSERT_EQ(result.entries.size(), 1u);
    EXPECT_EQ(result.entries[0].lineNumber, 5);
    EXPECT_EQ(result.entries[0].address, QStringLiteral("https://www.derbund.ch/"));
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
