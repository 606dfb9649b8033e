// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListEntries.h"

#include <algorithm>

namespace ListEntries {

void sortEntries(QStringList &entries)
{
    std::sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        const int caseBlind = a.compare(b, Qt::CaseInsensitive);
        return caseBlind != 0 ? caseBlind < 0 : a < b;
    });
}

void removeNeighbourDuplicates(QStringList &entries)
{
    // Keeps the first of each run of equal neighbours; same result as deleting them one by one.
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
}

QStringList collect(const QStringList &targets, const std::function<bool(const QString &)> &takes)
{
    QStringList entries;
    for (const QString &target : targets) {
        if (takes(target))
            entries << target;
    }
    sortEntries(entries);
    removeNeighbourDuplicates(entries);
    return entries;
}

} // namespace ListEntries
