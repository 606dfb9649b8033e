// SPDX-License-Identifier: GPL-3.0-or-later
// A paper's copies by day for the month view: the days marked, and the copy a day stands for.

#include "tools/ArchiveDays.h"

#include <gtest/gtest.h>

namespace {

ArchiveCopy copyOn(QDate day, const char *name)
{
    return { name, day, {}, false, std::nullopt };
}

const QDate March14(2024, 3, 14);
const QDate March12(2024, 3, 12);

// Newest first, as the listing gives them: two copies of the 14th, one of the 12th, one without a day.
const std::vector<ArchiveCopy> Copies = {
    copyOn(March14, "b.pdf"),
    copyOn(March14, "a.htm"),
    copyOn(March12, "c.htm"),
    copyOn(QDate(), "ohne.htm"),
};

TEST(ArchiveDays, EachDayWithACopyIsMarkedOnce)
{
    EXPECT_EQ(daysWithCopies(Copies), (QList<QDate> { March14, March12 }));
    EXPECT_TRUE(daysWithCopies({}).isEmpty());
}

TEST(ArchiveDays, ADayStandsForItsNewestCopy)
{
    EXPECT_EQ(copyOfDay(Copies, March14), 0U);
    EXPECT_EQ(copyOfDay(Copies, March12), 2U);
    EXPECT_EQ(copyOfDay(Copies, QDate(2024, 3, 13)), std::nullopt);
    EXPECT_EQ(copyOfDay(Copies, QDate()), std::nullopt) << "the copy without a day is no day's copy";
}

} // namespace
