// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a handler's body; an exception that escapes it ends the handler and reaches the program's exception
// handler, never Qt's event loop.

#include <exception>
#include <functional>

class HandlerGuard {
public:
    virtual ~HandlerGuard() = default;
    virtual void guard(const std::function<void()> &body) = 0;
};

// The guard that hands every escaped exception to one handler.
class ExceptionRoute : public HandlerGuard {
public:
    explicit ExceptionRoute(std::function<void(const std::exception &)> handler);
    void guard(const std::function<void()> &body) override;

private:
    std::function<void(const std::exception &)> handler_;
};
