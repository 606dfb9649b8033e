// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which addresses the show command offers to open.

#include <QString>

namespace AddressRule {

// After surrounding blanks and control characters are removed, the address begins with exactly
// "http://", "https:/" or "HTTP://" (letter case counts).
bool isWebAddress(const QString &address);

} // namespace AddressRule
