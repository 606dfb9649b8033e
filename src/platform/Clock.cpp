// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <chrono>

qint64 Clock::steadyMilliseconds() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
