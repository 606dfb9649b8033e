// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files for fuzz targets whose code under test reads or makes files: one file in memory reached by a
// path, and a private folder of the process, in memory where the system offers it.

#include <filesystem>
#include <string_view>

// A file in memory that holds each input in turn, reached by a path as the program reaches its files.
class MemoryFile {
public:
    explicit MemoryFile(const char *name);
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    // Replaces the content with the bytes; returns the file's path.
    const std::filesystem::path &holding(std::string_view bytes) const;

private:
    int fd_;
    std::filesystem::path path_;
};

// A folder of this process alone, removed at exit.
const std::filesystem::path &workFolder();
