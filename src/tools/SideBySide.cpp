// SPDX-License-Identifier: GPL-3.0-or-later
#include "SideBySide.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Hands out the indices below count through one atomic counter, from which the calling thread and
// its helpers draw until it passes the end.
constexpr unsigned MostThreads = 8;

} // namespace

void runSideBySide(std::size_t count, const std::function<void(std::size_t)> &job)
{
    std::atomic<std::size_t> next { 0 };
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;)
            job(i);
    };
    // hardware_concurrency may return 0 for unknown; clamp makes that 1.
    const std::size_t threads
        = std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1U, MostThreads));
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break; // the threads there are do the rest
        }
    }
    // Afterwards helpers joins its threads, while next still exists.
    work();
}
