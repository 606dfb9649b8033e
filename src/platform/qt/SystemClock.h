// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's clock, and waits that keep the program's other events going.

#include "platform/Clock.h"

class SystemClock : public Clock {
public:
    QDate today() const override;
    // Runs an event loop that leaves user input queued, so the engine can go on starting its processes.
    void sleep(int milliseconds) override;
};
