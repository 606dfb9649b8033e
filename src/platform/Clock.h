#pragma once
// Today's date and blocking waits, replaceable in tests.

#include <QDate>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // Blocks the calling thread; no events are handled meanwhile.
    virtual void sleep(int milliseconds) = 0;
};
