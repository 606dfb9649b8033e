// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom levels a page steps through: the usual browser levels from 25 % to 500 %.

#include <span>

namespace ZoomSteps {

// The levels, smallest first; 1 is the page's own size.
std::span<const double> levels();
double smallest();
double largest();

// The next level above the zoom, or the largest when it is there already. A zoom between two levels (set by
// hand in the settings) goes to the next level up.
double larger(double zoom);
// The next level below, or the smallest.
double smaller(double zoom);
// True for a zoom the browser can show: a number from the smallest to the largest level.
bool isUsable(double zoom);

} // namespace ZoomSteps
