// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/CatalogueExpansion.h"

#include "fakes/CatalogueLines.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

std::string padded(std::string field, std::size_t width)
{
    field.resize(width, ' ');
    return field;
}

std::string line(const char *country, const char *group, const char *title, const char *url = "")
{
    return catalogueLine(country, group, title, url);
}

// Nodes as "level:text" with the padding cut off, addresses as they are.
std::vector<std::string> nodesOf(const CatalogueExpansion::Build &build)
{
    std::vector<std::string> nodes;
    for (const CatalogueExpansion::Node &node : build.nodes) {
        std::string text(node.text);
        text.erase(text.find_last_not_of(' ') + 1);
        nodes.push_back(std::to_string(node.level) + ":" + text);
    }
    return nodes;
}

std::vector<std::string> addressesOf(const CatalogueExpansion::Build &build)
{
    return std::vector<std::string>(build.addresses.begin(), build.addresses.end());
}

TEST(CatalogueExpansion, TopLevelFollowsRunsOfCountryKeys)
{
    const std::vector<std::string> lines = {
        "", "", line("Polen", "Danzig", "A"), line("Polen", "Posen", "B"), "", line("Ungarn", "Pest", "C"),
        line("Polen", "Posen", "D"),
        "Polen", // a short line: its key is only five characters long
    };
    EXPECT_EQ(nodesOf(CatalogueExpansion::topLevel(lines)),
        (std::vector<std::string> { "0:Polen", "0:", "0:Ungarn", "0:Polen", "0:Polen" }));
}

struct ExpandCase {
    const char *name;
    std::vector<std::string> lines;
    std::string nodeText; // raw and padded, as the node carries it
    std::vector<std::string> nodes;
    std::vector<std::string> addresses;
};

// Names the row in failure messages instead of dumping its bytes.
void PrintTo(const ExpandCase &row, std::ostream *out)
{
    *out << row.name;
}

class CatalogueExpand : public testing::TestWithParam<ExpandCase> { };

TEST_P(CatalogueExpand, AddsChildrenAndAddresses)
{
    const CatalogueExpansion::Build build = CatalogueExpansion::expand(GetParam().lines, GetParam().nodeText);
    EXPECT_EQ(nodesOf(build), GetParam().nodes);
    EXPECT_EQ(addressesOf(build), GetParam().addresses);
}

INSTANTIATE_TEST_SUITE_P(Lines, CatalogueExpand,
    testing::Values(ExpandCase { "GroupRepeatsAfterAnotherGroup",
                        { line("Polen", "Danzig", "A"), line("Polen", "Danzig", "B"), line("Ungarn", "Pest", "C"),
                            line("Polen", "Posen", "D"), line("Polen", "Danzig", "E") },
                        padded("Polen", 15), { "1:Danzig", "1:Posen", "1:Danzig" }, {} },
        ExpandCase { "OtherCountryBetweenKeepsTheRun",
            { line("Polen", "Danzig", "A"), line("Ungarn", "Pest", "C"), line("Polen", "Danzig", "E") },
            padded("Polen", 15), { "1:Danzig" }, {} },
        ExpandCase { "GroupTakesTitlesOfEveryCountry",
            { line("Polen", "Sport", "A"), line("Ungarn", "Sport", "B"), line("Polen", "Sport", "A") },
            padded("Sport", 30), { "2:A", "2:B", "2:A" }, {} },
        ExpandCase { "TitleSetsEveryAddressInOrder",
            { line("Polen", "Sport", "Echo", "http://1/"), line("Ungarn", "Pest", "Echo"),
                line("Ungarn", "Pest", "Echo", "http://3/") },
            padded("Echo", 30), {}, { "http://1/", "", "http://3/" } },
        ExpandCase {
            "CaseAndPaddingMatter", { line("Polen", "Sport", "A"), line("POLEN", "Sport", "B") }, "Polen", {}, {} },
        ExpandCase { "ShortLineGivesShortSlices", { "Polen          Danzig", line("Polen", "Danzig", "A") },
            padded("Polen", 15), { "1:Danzig", "1:Danzig" }, {} },
        ExpandCase { "SameTextInEveryField", { padded("Echo", 15) + padded("Echo", 15) }, padded("Echo", 15),
            { "1:Echo", "2:" }, {} }),
    [](const testing::TestParamInfo<ExpandCase> &info) { return std::string(info.param.name); });

} // namespace
