#pragma once
// The system's clock and a real blocking sleep.

#include "platform/Clock.h"

class SystemClock : public Clock {
public:
    QDate today() const override;
    void sleep(int milliseconds) override;
};
