// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hidden list of catalogue lines. Unsorted it keeps the order of adding; once switched to sorted it
// orders all its lines (see LineOrder) and puts every later line at its sorted place.

#include <string>
#include <vector>

class LineList {
public:
    void clear() { lines_.clear(); }
    void add(std::string line);
    // Adds many lines at once; cheaper than add() one by one on a sorted list.
    void addAll(std::vector<std::string> lines);

    bool sorted() const { return sorted_; }
    void setSorted(bool sorted);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string &operator[](std::size_t index) const { return lines_[index]; }
    const std::vector<std::string> &lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    bool sorted_ = false;
};

// The full catalogue as loaded: the full one held beside a personal catalogue (ListBox2), or else the active
// one (ListBox1), which is then the full catalogue itself.
inline const LineList &fullCatalogueOf(const LineList &active, const LineList &full)
{
    return full.empty() ? active : full;
}
