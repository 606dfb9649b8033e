// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One catalogue line in fixed columns: country 1-15, group 16-45, title 46-75, address 76 to the end.
// Fields are slices of the line as it stands, padded and never trimmed; a short line gives short slices.

#include <cstddef>
#include <string_view>

namespace CatalogueRecord {

constexpr std::size_t MaxLineLength = 255;
constexpr std::size_t CountryWidth = 15;
constexpr std::size_t GroupWidth = 30;
constexpr std::size_t TitleWidth = 30;
constexpr std::size_t EntryKeyLength = CountryWidth + GroupWidth + TitleWidth;
constexpr std::size_t MaxUrlLength = MaxLineLength - EntryKeyLength;

constexpr std::string_view slice(std::string_view line, std::size_t from, std::size_t length = std::string_view::npos)
{
    return from >= line.size() ? std::string_view() : line.substr(from, length);
}

constexpr std::string_view country(std::string_view line)
{
    return slice(line, 0, CountryWidth);
}
constexpr std::string_view group(std::string_view line)
{
    return slice(line, CountryWidth, GroupWidth);
}
constexpr std::string_view title(std::string_view line)
{
    return slice(line, CountryWidth + GroupWidth, TitleWidth);
}
constexpr std::string_view url(std::string_view line)
{
    return slice(line, EntryKeyLength);
}

// Columns 1 to 15: one top-level tree node per run of equal keys.
constexpr std::string_view countryKey(std::string_view line)
{
    return slice(line, 0, CountryWidth);
}
// Columns 1 to 45: one second-level node per run of equal keys.
constexpr std::string_view countryGroupKey(std::string_view line)
{
    return slice(line, 0, CountryWidth + GroupWidth);
}
// Columns 1 to 75: identifies a newspaper.
constexpr std::string_view EntryKey(std::string_view line)
{
    return slice(line, 0, EntryKeyLength);
}

} // namespace CatalogueRecord
