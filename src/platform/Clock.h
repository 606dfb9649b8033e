// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's date, a steady clock and waits, replaceable in tests.

#include <QDate>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // Waits. Events other than user input are handled meanwhile; user input waits until after.
    virtual void sleep(int milliseconds) = 0;
    // Milliseconds on a steady clock, for waits counted from an earlier moment.
    virtual qint64 steadyMilliseconds() const;
};
