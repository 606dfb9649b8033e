// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's steady count: milliseconds of the steady clock, so that waits counted from an earlier moment
// neither stretch nor shrink.

#include "platform/Clock.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

class PlainClock : public Clock {
public:
    QDate today() const override { return {}; }
    void sleep(int) override { }
};

qint64 steadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TEST(Clock, CountsTheSteadyClocksMilliseconds)
{
    const PlainClock clock;
    const qint64 before = steadyNow();
    const qint64 now = clock.steadyMilliseconds();
    const qint64 after = steadyNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

} // namespace
