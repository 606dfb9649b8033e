// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte search of the offline search: where a text first occurs in a file.

#include "SearchPattern.h"

#include <cstdint>
#include <filesystem>
#include <memory>

// The reading buffer of a search, made once and used for every file: blocks of 32,768 bytes, each read
// behind the tail of the block before so that a match across a block boundary is found.
class SearchBuffer {
public:
    static constexpr std::size_t BlockSize = 32768;
    SearchBuffer();
    unsigned char *data() { return bytes_.get(); }

private:
    std::unique_ptr<unsigned char[]> bytes_;
};

// The byte offset of the first occurrence of the pattern in the file, or -1 when there is none or the
// pattern is empty. Throws InOutError when the file cannot be opened or read.
std::int64_t FindTextInFile(const std::filesystem::path &fileName, const SearchPattern &pattern, SearchBuffer &buffer);

// The same for a single call: -1 for an empty file name or text; a case-blind search unless told otherwise.
std::int64_t FindTextInFile(const std::filesystem::path &fileName, const QString &text, bool caseSensitive);
