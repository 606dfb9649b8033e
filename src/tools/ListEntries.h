// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries of a link or address list: the page's link targets that pass a filter, in sorted order,
// each text once.

#include <QStringList>

#include <functional>

namespace ListEntries {

// Alphabetical order without regard to letter case; texts equal but for case keep a fixed order among
// themselves (capitals first), so that equal texts always stand next to each other.
void sortEntries(QStringList &entries);

// Walks a sorted list from the second entry to the last and deletes every entry equal to the one before it
// (character for character, letter case counts). Afterwards no two neighbours are equal.
void removeNeighbourDuplicates(QStringList &entries);

// The targets that pass the filter, sorted, without duplicates.
QStringList collect(const QStringList &targets, const std::function<bool(const QString &)> &takes);

} // namespace ListEntries
