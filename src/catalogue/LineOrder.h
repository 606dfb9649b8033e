// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of sorted catalogue lists: ascending by the whole line, case-blind and as a German reader
// expects (Ä beside A, ß as ss). Lines are compared field by field (country, group, title, address) and
// two fields that differ in any byte never compare equal, so the lines of one country, and of one country
// and group, always stand together even when keys differ only in letter case or accents.

#include <string_view>

namespace LineOrder {

// Negative, zero or positive as a sorts before, with or after b. Zero only for equal bytes.
int compare(std::string_view a, std::string_view b);

inline bool less(std::string_view a, std::string_view b)
{
    return compare(a, b) < 0;
}

} // namespace LineOrder
