// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting in end-to-end tests: runs the event loop until a condition holds. The engine starts slowly,
// so the default is generous.

#include <functional>

constexpr int defaultWaitMs = 30000;

// True when the condition held before the time ran out.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = defaultWaitMs);
// Runs the event loop for the given time.
void settle(int ms);
