// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the system for an online connection and releasing it again. Results are not reported.

class QWidget;

class DialUp {
public:
    static constexpr unsigned ForceOnline = 1;

    virtual ~DialUp() = default;
    virtual void InternetAutodial(unsigned flags, QWidget *owner) = 0;
    virtual void InternetAutodialHangup(unsigned reserved) = 0;
};

// For systems without a dial-up service: both requests do nothing.
class NoDialUp : public DialUp {
public:
    void InternetAutodial(unsigned, QWidget *) override { }
    void InternetAutodialHangup(unsigned) override { }
};
