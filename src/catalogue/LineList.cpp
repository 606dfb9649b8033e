// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineList.h"

#include "LineOrder.h"

#include <algorithm>

void LineList::add(std::string line)
{
    if (!sorted_) {
        lines_.push_back(std::move(line));
        return;
    }
    const auto place = std::upper_bound(lines_.begin(), lines_.end(), line, LineOrder::less);
    lines_.insert(place, std::move(line));
}

void LineList::addAll(std::vector<std::string> lines)
{
    if (lines_.empty() && !sorted_) {
        lines_ = std::move(lines);
        return;
    }
    const std::size_t oldSize = lines_.size();
    lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    if (!sorted_)
        return;
    std::stable_sort(lines_.begin() + static_cast<std::ptrdiff_t>(oldSize), lines_.end(), LineOrder::less);
    std::inplace_merge(
        lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(oldSize), lines_.end(), LineOrder::less);
}

void LineList::setSorted(bool sorted)
{
    if (sorted && !sorted_)
        std::stable_sort(lines_.begin(), lines_.end(), LineOrder::less);
    sorted_ = sorted;
}
