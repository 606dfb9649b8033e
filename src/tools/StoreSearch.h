// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offline search over the whole store: every file below it, searched in listing order.

#include "FileList.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>

namespace StoreSearch {

// Files searched so far and files listed.
using Progress = std::function<void(std::size_t searched, std::size_t listed)>;

constexpr std::chrono::milliseconds ProgressInterval { 50 };

// Lists every file below the store into files (BuildFileList with "*.*", recursive), searches each for the
// text case-blind, and leaves in files only those holding it, in listing order. A file that cannot be
// opened or read is left out and the search goes on. Progress comes once the list stands, then whenever
// the interval has passed after a file, and once at the end.
void run(const std::filesystem::path &store, const QString &text, PathList &files, const Progress &progress = {},
    std::chrono::milliseconds interval = ProgressInterval);

} // namespace StoreSearch
