// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which link targets of a page the two lists take, and which entries the address list may hand on.

#include <QString>

namespace LinkFilters {

// A web link for the link list: its first four characters are exactly "http" or "HTTP" (so "https" and
// "HTTPS" too, but not "Http").
bool isWebLink(const QString &target);

// An entry of the address list: its first six characters are exactly "mailto" or "MAILTO", or it holds an
// "@" anywhere (a web link with an "@" in its query is taken as well).
bool isMailEntry(const QString &target);

// Whether an address-list entry may be handed to the desktop: its scheme (the text before the first colon,
// any letter case) is mailto, http or https. Anything else, a file link for instance, is never opened.
bool mayStartMailProgram(const QString &entry);

} // namespace LinkFilters
