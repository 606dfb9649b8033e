// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Catalogue lines for tests: the fields padded to their columns, the bytes as given.

#include <string>
#include <string_view>

inline std::string catalogueLine(
    std::string_view country, std::string_view group, std::string_view title, std::string_view url = {})
{
    std::string line(country);
    line.resize(15, ' ');
    line += group;
    line.resize(45, ' ');
    line += title;
    line.resize(75, ' ');
    return line += url;
}
