// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomSteps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<double, 17> Levels
    = { 0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0 };

// The browser hands back a level with a rounding error; that much off still counts as the level.
constexpr double Tolerance = 0.001;

} // namespace

namespace ZoomSteps {

std::span<const double> levels()
{
    return Levels;
}

double smallest()
{
    return Levels.front();
}

double largest()
{
    return Levels.back();
}

double larger(double zoom)
{
    const auto next
        = std::find_if(Levels.begin(), Levels.end(), [zoom](double level) { return level > zoom + Tolerance; });
    return next == Levels.end() ? largest() : *next;
}

double smaller(double zoom)
{
    const auto next
        = std::find_if(Levels.rbegin(), Levels.rend(), [zoom](double level) { return level < zoom - Tolerance; });
    return next == Levels.rend() ? smallest() : *next;
}

bool isUsable(double zoom)
{
    return std::isfinite(zoom) && zoom >= smallest() - Tolerance && zoom <= largest() + Tolerance;
}

} // namespace ZoomSteps
