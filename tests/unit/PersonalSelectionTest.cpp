// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/PersonalSelection.h"

#include "fakes/CatalogueLines.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string Zeit = catalogueLine("Deutschland", "Hamburg", "Die Zeit", "https://www.zeit.de/");
const std::string Tagesspiegel = catalogueLine("Deutschland", "Berlin", "Der Tagesspiegel", "https://t.example/");
const std::string Standard = catalogueLine("\xd6sterreich", "Wien", "Der Standard", "https://s.example/");
const std::string Nzz = catalogueLine("Schweiz", "Z\xfcrich", "NZZ", "https://nzz.example/");
const std::string BildA = catalogueLine("Deutschland", "Hamburg", "Bild", "https://a.example/");
const std::string BildB = catalogueLine("Deutschland", "Hamburg", "Bild", "https://b.example/");
const std::string Lost = catalogueLine("Polen", "Warschau", "Neue Zeitung", "https://lost.example/");

std::string key(const std::string &line)
{
    return line.substr(0, 75);
}

// "x " ticked, "  " not, then the trimmed title: short and readable in failure messages.
Lines shown(const PersonalSelection &selection)
{
    Lines out;
    for (const PersonalSelection::Item &item : selection.items()) {
        std::string title = item.text.size() > 45 ? item.text.substr(45) : "";
        title.erase(title.find_last_not_of(' ') + 1);
        out.push_back((item.ticked ? "x " : "  ") + title);
    }
    return out;
}

struct OpenCase {
    const char *name;
    Lines active; // ListBox1
    Lines full; // ListBox2
    Lines items;
};

void PrintTo(const OpenCase &row, std::ostream *out)
{
    *out << row.name;
}

class PersonalSelectionOpen : public testing::TestWithParam<OpenCase> { };

TEST_P(PersonalSelectionOpen, OffersAndTicks)
{
    PersonalSelection selection;
    selection.open(GetParam().active, GetParam().full);
    EXPECT_EQ(shown(selection), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, PersonalSelectionOpen,
    testing::Values(OpenCase { "FullCatalogueNothingTicked", { Tagesspiegel, Zeit, Standard, Nzz }, {},
                        { "  Der Tagesspiegel", "  Die Zeit", "  Der Standard", "  NZZ" } },
        OpenCase { "PersonalTickedInFull", { Nzz, Tagesspiegel }, { Tagesspiegel, Zeit, Standard, Nzz },
            { "x Der Tagesspiegel", "  Die Zeit", "  Der Standard", "x NZZ" } },
        OpenCase { "MissingFromFullNotOffered", { Lost, Zeit }, { Tagesspiegel, Zeit },
            { "  Der Tagesspiegel", "x Die Zeit" } },
        OpenCase { "UnsortedListComesSorted", { Nzz, Zeit, Standard, Tagesspiegel }, {},
            { "  Der Tagesspiegel", "  Die Zeit", "  Der Standard", "  NZZ" } },
        OpenCase { "EqualKeysGiveEqualItems", { BildA }, { BildA, BildB, Zeit }, { "x Bild", "x Bild", "  Die Zeit" } },
        OpenCase { "AddressIsNoPartOfTheKey", { catalogueLine("Deutschland", "Hamburg", "Die Zeit", "https://other/") },
            { Tagesspiegel, Zeit }, { "  Der Tagesspiegel", "x Die Zeit" } },
        OpenCase { "NothingLoaded", {}, {}, {} }),
    [](const testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

TEST(PersonalSelection, ItemsAreTheEntryKeys)
{
    PersonalSelection selection;
    selection.open({ Zeit, "short line" }, {});
    ASSERT_EQ(selection.items().size(), 2u);
    EXPECT_EQ(selection.items()[0].text, key(Zeit));
    EXPECT_EQ(selection.items()[1].text, "short line");
}

TEST(PersonalSelection, InvertClearAndTicks)
{
    PersonalSelection selection;
    selection.open({ Tagesspiegel, Zeit, Nzz }, {});
    EXPECT_FALSE(selection.anyTicked());
    selection.setTicked(1, true);
    selection.setTicked(7, true); // no such item: nothing happens
    EXPECT_EQ(shown(selection), (Lines { "  Der Tagesspiegel", "x Die Zeit", "  NZZ" }));
    EXPECT_TRUE(selection.anyTicked());
    selection.invert();
    EXPECT_EQ(shown(selection), (Lines { "x Der Tagesspiegel", "  Die Zeit", "x NZZ" }));
    selection.clear();
    EXPECT_EQ(shown(selection), (Lines { "  Der Tagesspiegel", "  Die Zeit", "  NZZ" }));
    EXPECT_FALSE(selection.anyTicked());
}

struct ChosenCase {
    const char *name;
    Lines offered; // the full catalogue the list is opened from
    std::vector<std::size_t> ticked;
    Lines source;
    Lines written;
};

void PrintTo(const ChosenCase &row, std::ostream *out)
{
    *out << row.name;
}

class PersonalSelectionChosen : public testing::TestWithParam<ChosenCase> { };

TEST_P(PersonalSelectionChosen, GivesTheLinesToWrite)
{
    PersonalSelection selection;
    selection.open(GetParam().offered, {});
    for (std::size_t index : GetParam().ticked)
        selection.setTicked(index, true);
    EXPECT_EQ(selection.chosenLines(GetParam().source), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Selections, PersonalSelectionChosen,
    testing::Values(ChosenCase { "InListOrder", { Nzz, Zeit, Tagesspiegel }, { 2, 0 }, { Nzz, Zeit, Tagesspiegel },
                        { Tagesspiegel, Nzz } },
        ChosenCase {
            "EqualKeysWriteTheFirstLineTwice", { BildA, BildB }, { 0, 1 }, { BildA, BildB }, { BildA, BildA } },
        ChosenCase { "KeyMissingFromSourceWritesNothing", { Zeit, Lost }, { 0, 1 }, { Zeit }, { Zeit } },
        ChosenCase { "NothingTicked", { Zeit }, {}, { Zeit }, {} }),
    [](const testing::TestParamInfo<ChosenCase> &info) { return std::string(info.param.name); });

} // namespace
