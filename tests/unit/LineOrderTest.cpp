// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/LineOrder.h"

#include "catalogue/LineList.h"
#include "platform/Ansi.h"

#include <QString>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::string ansi(const char *utf8)
{
    return Ansi::fromUnicode(QString::fromUtf8(utf8));
}

std::string padded(const char *utf8, std::size_t width)
{
    std::string field = ansi(utf8);
    field.resize(width, ' ');
    return field;
}

std::string line(const char *country, const char *group, const char *title = "", const char *url = "")
{
    return padded(country, 15) + padded(group, 30) + padded(title, 30) + ansi(url);
}

std::string show(const std::string &bytes)
{
    return Ansi::toUnicode(bytes).toStdString();
}

struct OrderCase {
    const char *name;
    const char *before;
    const char *after;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const OrderCase &row, std::ostream *out)
{
    *out << row.name;
}

class GermanOrder : public testing::TestWithParam<OrderCase> { };

TEST_P(GermanOrder, SortsFirstBeforeSecond)
{
    const std::string before = ansi(GetParam().before);
    const std::string after = ansi(GetParam().after);
    EXPECT_LT(LineOrder::compare(before, after), 0) << show(before) << " | " << show(after);
    EXPECT_GT(LineOrder::compare(after, before), 0) << show(after) << " | " << show(before);
}

INSTANTIATE_TEST_SUITE_P(Lines, GermanOrder,
    testing::Values(OrderCase { "CaseBlind", "apfel", "Birne" },
        OrderCase { "UmlautBesideItsVowel", "Äthiopien", "Zypern" },
        OrderCase { "UmlautIsItsVowelFirst", "Ärger", "Arm" }, OrderCase { "UmlautAfterPlainTwin", "Muller", "Müller" },
        OrderCase { "UmlautBeforeNextVowel", "Österreich", "Polen" },
        OrderCase { "UmlautIsNoDigraph", "Afghanistan", "Ägypten" },
        OrderCase { "UmlautAfterEarlierLetter", "Oman", "Österreich" },
        OrderCase { "SharpSIsDoubleS", "Maße", "Massen" }, OrderCase { "SharpSAfterDoubleS", "Masse", "Maße" },
        OrderCase { "SharpSBeforeST", "Straße", "Strasst" }, OrderCase { "LigatureSpellsOut", "Ærø", "Afrika" },
        OrderCase { "AccentBeforeCase", "zurich", "Zürich" }, OrderCase { "LowerBeforeUpper", "bremen", "Bremen" },
        OrderCase { "AccentsAmongThemselves", "Café", "Cafè" }, OrderCase { "BlankBeforeLetters", "Bad Ems", "Baden" },
        OrderCase { "DigitsBeforeLetters", "1. FC", "Aachen" }, OrderCase { "ShorterFirst", "Bad", "Bad " },
        OrderCase { "CaronLetterBesideItsBase", "Šibenik", "Split" }),
    [](const testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

// A consistent total order: sorting gives every pair its order, and only equal bytes compare equal.
void expectTotalOrder(std::vector<std::string> items)
{
    std::sort(items.begin(), items.end(), LineOrder::less);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(LineOrder::compare(items[i], items[i]), 0);
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            ASSERT_LT(LineOrder::compare(items[i], items[j]), 0) << show(items[i]) << " | " << show(items[j]);
            ASSERT_GT(LineOrder::compare(items[j], items[i]), 0) << show(items[j]) << " | " << show(items[i]);
        }
    }
}

TEST(LineOrder, EveryByteHasItsOwnPlace)
{
    std::vector<std::string> items;
    for (int byte = 0; byte < 256; ++byte) {
        items.emplace_back(1, static_cast<char>(byte));
        items.push_back(std::string("a") + static_cast<char>(byte) + "b");
    }
    expectTotalOrder(items);
}

TEST(LineOrder, SpelledOutLettersStayConsistent)
{
    expectTotalOrder({ ansi("ß"), "ss", "sS", "Ss", "SS", "s", "st", ansi("ßa"), "ssa", ansi("sßa"), ansi("æ"), "ae",
        ansi("Æ"), "Ae", ansi("œ"), "oe", ansi("Œ"), ansi("þ"), "th", "Th", ansi("ö"), "o", "oz", ansi("öa"),
        ansi("Öa"), "", " ", ansi("\u00a0") });
}

// Keys that differ only in case or accents, interleaved so that a case-blind order of whole lines would
// split their runs: "Osterreich/Aachen" < "Österreich/Bonn" < "Osterreich/Zell".
TEST(LineOrder, SortedListKeepsEveryCountryAndGroupTogether)
{
    const char *countries[] = { "Osterreich", "Österreich", "österreich", "OSTERREICH", "Oesterreich" };
    const char *groups[] = { "Aachen", "aachen", "Bonn", "Bönn", "Zell", "ZELL" };
    std::vector<std::string> lines;
    int title = 0;
    for (const char *country : countries) {
        for (const char *group : groups) {
            for (int i = 0; i < 3; ++i) {
                const std::string name = "Blatt " + std::to_string(title++ * 7 % 100);
                lines.push_back(line(country, group, name.c_str(), "https://example.de/"));
            }
        }
    }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(7));

    LineList list;
    list.addAll(lines);
    list.setSorted(true);
    list.add(line("Österreich", "Bonn", "Nachzügler"));

    // Every country-and-group key makes exactly one run.
    std::map<std::string, int> groupRuns;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string key = list[i].substr(0, 45);
        if (i == 0 || list[i - 1].substr(0, 45) != key)
            ++groupRuns[key];
    }
    EXPECT_EQ(groupRuns.size(), std::size(countries) * std::size(groups));
    for (const auto &[key, runs] : groupRuns)
        EXPECT_EQ(runs, 1) << show(key);
    EXPECT_TRUE(std::is_sorted(list.lines().begin(), list.lines().end(), LineOrder::less));
    // The runs themselves follow the German order: letters first, then accents, then case.
    std::vector<std::string> countryRuns;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i == 0 || list[i - 1].substr(0, 15) != list[i].substr(0, 15))
            countryRuns.push_back(show(list[i].substr(0, 15)));
    }
    const std::vector<std::string> expected
        = { "Oesterreich    ", "Osterreich     ", "OSTERREICH     ", "österreich     ", "Österreich     " };
    EXPECT_EQ(countryRuns, expected);
}

} // namespace
