// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom levels the commands step through, and which zooms count as usable.

#include "browsing/ZoomSteps.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

TEST(ZoomSteps, TheUsualLevelsFromAQuarterToFiveTimes)
{
    const std::vector<double> expected
        = { 0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5 };
    const auto levels = ZoomSteps::levels();
    // The vectors are compared exactly and in order, so a level that is added, moved or computed
    // to a slightly different double fails here.
    EXPECT_EQ(std::vector<double>(levels.begin(), levels.end()), expected);
}

TEST(ZoomSteps, OneLevelUpOrDownStoppingAtTheEnds)
{
    // A zoom close to a level counts as that level before the step is taken: 1.0004 is treated as
    // 1 and goes to 1.1 or 0.9, while 1.3 is near none and goes to 1.5 or 1.25. Without this
    // tolerance, 1.0999999 would step up to 1.1 and the page would hardly change. Outside the
    // range both directions lead to the nearest end, so even smaller(0.1) raises the zoom to 0.25.
    const struct {
        const char *name;
        double zoom, larger, smaller;
    } rows[] = {
        { "own size", 1, 1.1, 0.9 },
        { "largest stays", 5, 5, 4 },
        { "smallest stays", 0.25, 0.33, 0.25 },
        { "between levels goes to the neighbours", 1.3, 1.5, 1.25 },
        { "the engine's rounding still counts as the level", 1.0999999, 1.25, 1 },
        { "rounded just above a level, down goes below it", 1.1000001, 1.25, 1 },
        { "rounded just above the own size", 1.0004, 1.1, 0.9 },
        { "rounded just below the smallest", 0.2499999, 0.33, 0.25 },
        { "rounded just above the largest", 5.0000001, 5, 4 },
        { "below the smallest", 0.1, 0.25, 0.25 },
        { "above the largest", 9, 5, 5 },
    };
    for (const auto &row : rows) {
        EXPECT_DOUBLE_EQ(ZoomSteps::larger(row.zoom), row.larger) << row.name;
        EXPECT_DOUBLE_EQ(ZoomSteps::smaller(row.zoom), row.smaller) << row.name;
    }
}

// Each command from the own size reaches the next level, and one more at either end stays there.
TEST(ZoomSteps, RepeatedStepsFromTheOwnSizeVisitEveryLevelInTurn)
{
    // The last value of each list is repeated on purpose: the extra step must stay at 5 or 0.25.
    const struct {
        const char *name;
        double (*step)(double);
        std::vector<double> visited;
    } rows[] = {
        { "larger", &ZoomSteps::larger, { 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5, 5 } },
        { "smaller", &ZoomSteps::smaller, { 0.9, 0.8, 0.75, 0.67, 0.5, 0.33, 0.25, 0.25 } },
    };
    for (const auto &row : rows) {
        std::vector<double> visited;
        // Each result is the input of the next step, so one wrong level shifts the rest of the
        // sequence.
        double zoom = 1;
        for (std::size_t step = 0; step < row.visited.size(); ++step)
            visited.push_back(zoom = row.step(zoom));
        EXPECT_EQ(visited, row.visited) << row.name;
    }
}

TEST(ZoomSteps, SixteenStepsLeadFromTheSmallestToTheLargest)
{
    double zoom = ZoomSteps::smallest();
    // Seventeen levels have sixteen gaps between them; a step that stuck or went back on the way
    // would leave the zoom short of 5.
    for (int step = 0; step < 16; ++step)
        zoom = ZoomSteps::larger(zoom);
    EXPECT_DOUBLE_EQ(zoom, 5);
    for (int step = 0; step < 16; ++step)
        zoom = ZoomSteps::smaller(zoom);
    EXPECT_DOUBLE_EQ(zoom, 0.25);
}

TEST(ZoomSteps, OnlyFiniteZoomsWithinTheLevelsAreUsable)
{
    // Both ends are included, and a usable zoom need not be a level, as 1.3 shows. NaN compares
    // false with everything, so a test that only rejects values below or above the range would
    // accept it.
    const struct {
        const char *name;
        double zoom;
        bool usable;
    } rows[] = {
        { "own size", 1, true },
        { "smallest", 0.25, true },
        { "largest", 5, true },
        { "between levels", 1.3, true },
        { "too small", 0.2, false },
        { "too large", 5.5, false },
        { "zero", 0, false },
        { "negative", -1, false },
        { "not a number", std::numeric_limits<double>::quiet_NaN(), false },
        { "infinite", std::numeric_limits<double>::infinity(), false },
    };
    for (const auto &row : rows)
        EXPECT_EQ(ZoomSteps::isUsable(row.zoom), row.usable) << row.name;
}

} // namespace
