// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveDays.h"

// Both functions rely on copies sorted newest first: equal days are then neighbours, so comparing
// with the last day added drops duplicates, and the first match is the day's newest copy.
QList<QDate> daysWithCopies(const std::vector<ArchiveCopy> &copies)
{
    QList<QDate> days;
    for (const ArchiveCopy &copy : copies) {
        if (copy.day.isValid() && (days.isEmpty() || days.constLast() != copy.day))
            days << copy.day;
    }
    return days;
}

std::optional<std::size_t> copyOfDay(const std::vector<ArchiveCopy> &copies, const QDate &day)
{
    // Copies without a day carry an invalid date, which would otherwise equal an invalid day asked
    // for.
    if (!day.isValid())
        return std::nullopt;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (copies[i].day == day)
            return i;
    }
    return std::nullopt;
}
