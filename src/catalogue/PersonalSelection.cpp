// SPDX-License-Identifier: GPL-3.0-or-later
#include "PersonalSelection.h"

#include "CatalogueRecord.h"
#include "LineOrder.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

void PersonalSelection::open(const std::vector<std::string> &active, const std::vector<std::string> &full)
{
    const bool personal = !full.empty();
    const std::vector<std::string> &offered = personal ? full : active;
    items_.clear();
    items_.reserve(offered.size());
    for (const std::string &line : offered)
        items_.push_back({ std::string(CatalogueRecord::EntryKey(line)), false });
    std::stable_sort(
        items_.begin(), items_.end(), [](const Item &a, const Item &b) { return LineOrder::less(a.text, b.text); });
    if (!personal)
        return;
    std::unordered_set<std::string_view> chosen;
    for (const std::string &line : active)
        chosen.insert(CatalogueRecord::EntryKey(line));
    for (Item &item : items_)
        item.ticked = chosen.contains(item.text);
}

void PersonalSelection::setTicked(std::size_t index, bool ticked)
{
    if (index < items_.size())
        items_[index].ticked = ticked;
}

void PersonalSelection::invert()
{
    for (Item &item : items_)
        item.ticked = !item.ticked;
}

void PersonalSelection::clear()
{
    for (Item &item : items_)
        item.ticked = false;
}

bool PersonalSelection::anyTicked() const
{
    return std::any_of(items_.begin(), items_.end(), [](const Item &item) { return item.ticked; });
}

std::vector<std::string> PersonalSelection::chosenLines(const std::vector<std::string> &source) const
{
    std::unordered_map<std::string_view, const std::string *> firstWithKey;
    for (const std::string &line : source)
        firstWithKey.try_emplace(CatalogueRecord::EntryKey(line), &line);
    std::vector<std::string> lines;
    for (const Item &item : items_) {
        if (!item.ticked)
            continue;
        const auto found = firstWithKey.find(item.text);
        if (found != firstWithKey.end())
            lines.push_back(*found->second);
    }
    return lines;
}
