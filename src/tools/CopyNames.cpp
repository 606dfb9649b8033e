// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyNames.h"

#include <algorithm>

namespace {

// Judges file and folder names by their bytes alone, without asking the disk or the locale. Copy
// endings are compared regardless of ASCII case, while this folder suffix must match exactly. The
// views returned point into the caller's name and are valid only as long as its characters are.
constexpr std::string_view FilesSuffix = "_files";

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool endsWithNoCase(std::string_view name, std::string_view ending)
{
    // Only the name's side is lowered, so the ending must be given in lower case. The size check
    // keeps the start from falling before the name.
    return name.size() >= ending.size()
        && std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
            [](char a, char b) { return a == lowerAscii(b); });
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int valueOf(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::optional<CopyKind> copyKindOf(std::string_view name)
{
    if (endsWithNoCase(name, ".pdf"))
        return CopyKind::Pdf;
    if (endsWithNoCase(name, ".htm") || endsWithNoCase(name, ".html"))
        return CopyKind::Page;
    return std::nullopt;
}

std::string_view stemOf(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

std::optional<std::string_view> filesFolderStem(std::string_view folderName)
{
    // A folder called just "_files" is refused too, as its stem would be empty.
    if (folderName.size() <= FilesSuffix.size() || !folderName.ends_with(FilesSuffix))
        return std::nullopt;
    return folderName.substr(0, folderName.size() - FilesSuffix.size());
}

QDate dayInName(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    // This check keeps dot - 8 from wrapping below zero. In "Titel20240314.htm" the dot is at 13,
    // so the digits start at 5.
    if (dot == std::string_view::npos || dot < 8)
        return {};
    const std::string_view digits = name.substr(dot - 8, 8);
    if (!std::all_of(digits.begin(), digits.end(), isDigit))
        return {};
    // An invalid day (the 30th of February) stays invalid.
    return QDate(valueOf(digits.substr(0, 4)), valueOf(digits.substr(4, 2)), valueOf(digits.substr(6, 2)));
}
