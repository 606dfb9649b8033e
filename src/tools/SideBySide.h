// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Independent jobs run side by side on a few threads of their own, for work that waits on the system more
// than on the processor (reading many folders).

#include <cstddef>
#include <functional>

// Calls job(i) once for every i below count, on at most as many threads as the machine has cores (and no more
// than eight), the calling thread among them; returns when every call has returned. Each call must touch only
// what belongs to its i. A job must not throw.
void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &job);
