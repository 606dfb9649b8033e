// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selection editor's list: one item per newspaper of the full catalogue (its EntryKey, the padded
// country, group and title), in the order of the sorted catalogue lists, each with a tick.

#include <string>
#include <vector>

class PersonalSelection {
public:
    struct Item {
        std::string text;
        bool ticked = false;
    };

    // Rebuilds the list from the loaded catalogue. While a personal catalogue is active (`full` holds
    // lines) the items are the full catalogue's and those of the personal catalogue `active` come up
    // ticked; otherwise they are the active catalogue's, none ticked. Equal keys give equal items.
    void open(const std::vector<std::string> &active, const std::vector<std::string> &full);

    const std::vector<Item> &items() const { return items_; }
    void setTicked(std::size_t index, bool ticked);
    void invert();
    void clear();
    bool anyTicked() const;

    // The lines of a new personal catalogue: for each ticked item, in list order, the first line of
    // `source` with the item's key, whole. An item that no line of `source` has gives nothing.
    std::vector<std::string> chosenLines(const std::vector<std::string> &source) const;

private:
    std::vector<Item> items_;
};
