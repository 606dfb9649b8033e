// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a command that may open modal dialogs. A dialog a fault leaves open would hold the test for ever: after
// the time, the active one is closed. Returns whether one had to be closed.

#include <functional>

bool runClosingLeftDialog(const std::function<void()> &command, int timeoutMs = 30000);
