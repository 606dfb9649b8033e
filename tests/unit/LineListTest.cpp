// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden line lists: unsorted they keep the order of adding, sorted every line goes to its place, one
// at a time or many at once, also into a list that already holds lines.

#include "catalogue/LineList.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct ListCase {
    const char *name;
    // "sort": switch to sorted; "unsort": back to unsorted; "+x": add x; "x y": add them at once.
    Lines steps;
    Lines lines;
};

void apply(LineList &list, const std::string &step)
{
    if (step == "sort" || step == "unsort") {
        list.setSorted(step == "sort");
    } else if (step.starts_with('+')) {
        list.add(step.substr(1));
    } else {
        std::istringstream words(step);
        Lines lines;
        for (std::string word; words >> word;)
            lines.push_back(word);
        list.addAll(std::move(lines));
    }
}

TEST(LineList, KeepsTheOrderOfAddingUntilSorted)
{
    const ListCase cases[] = {
        { "unsorted one by one", { "+c", "+a", "+b" }, { "c", "a", "b" } },
        { "unsorted at once", { "c a", "b" }, { "c", "a", "b" } },
        { "sorting orders what is there", { "c a b", "sort" }, { "a", "b", "c" } },
        { "sorted takes each line to its place", { "sort", "+c", "+a", "+b" }, { "a", "b", "c" } },
        { "sorted and empty takes many to their places", { "sort", "c a" }, { "a", "c" } },
        { "sorted merges many into the lines it holds", { "d b", "sort", "e a c" }, { "a", "b", "c", "d", "e" } },
        { "unsorted again appends", { "b a", "sort", "unsort", "+a" }, { "a", "b", "a" } },
    };
    for (const ListCase &c : cases) {
        LineList list;
        for (const std::string &step : c.steps)
            apply(list, step);
        EXPECT_EQ(list.lines(), c.lines) << c.name;
    }
}

} // namespace
