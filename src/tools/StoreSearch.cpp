// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreSearch.h"

#include "TextSearch.h"
#include "platform/InOutError.h"

namespace StoreSearch {

void run(const std::filesystem::path &store, const QString &text, PathList &files, const Progress &progress,
    std::chrono::milliseconds interval)
{
    using Clock = std::chrono::steady_clock;
    BuildFileList(store, "*.*", files, true, true);
    const SearchPattern pattern(text, false);
    SearchBuffer buffer;
    const std::size_t listed = files.size();
    if (progress)
        progress(0, listed);
    auto nextReport = Clock::now() + interval;
    std::size_t hits = 0;
    for (std::size_t i = 0; i < listed; ++i) {
        bool hit = false;
        try {
            hit = FindTextInFile(files[i], pattern, buffer) >= 0;
        } catch (const InOutError &) {
            // An unreadable file is no hit; the others are still searched.
        }
        if (hit) {
            if (hits != i)
                files[hits] = std::move(files[i]);
            ++hits;
        }
        if (progress && Clock::now() >= nextReport) {
            progress(i + 1, listed);
            nextReport = Clock::now() + interval;
        }
    }
    files.resize(hits);
    if (progress)
        progress(listed, listed);
}

} // namespace StoreSearch
