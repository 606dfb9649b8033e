// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerGuard.h"

// Runs the body in place and calls the stored handler while the caught exception is still alive.
ExceptionRoute::ExceptionRoute(std::function<void(const std::exception &)> handler)
    : handler_(std::move(handler))
{
}

void ExceptionRoute::guard(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &error) {
        handler_(error);
    }
}
