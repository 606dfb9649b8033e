// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing catalogue files: scrambled lines, each ended by an unscrambled CR LF.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace CatalogueFile {

// The file names in the program directory: the full catalogue delivered with the program and the
// personal catalogue the selection editor writes.
inline constexpr const char *FullCatalogueName = "LesarDB.lrx";
inline constexpr const char *PersonalCatalogueName = "LesapDB.lrx";

// A catalogue file counts as present when something other than a folder stands under its name.
bool exists(const std::filesystem::path &path);

// Every byte of a line is combined with this key by exclusive or. No byte from 0x20 to 0xFF
// scrambles to 13 or 26, so catalogue text can never fake a line end or the end mark.
constexpr unsigned char CatalogueKey = 0x15;

// The reader takes a file in blocks of this many bytes.
constexpr std::size_t ReadBlockSize = std::size_t { 64 } * 1024;

// Scrambling and unscrambling are the same operation.
void scramble(std::string &line);

// Appends the unscrambled lines of the file to `lines`, in file order. A line ends at CR (a LF right
// after it is skipped), a byte 26 ends the file, and lines are cut to 255 characters. Throws InOutError
// when the file cannot be opened or read; the whole lines read until then stay in `lines`, the line
// being read when the error came is dropped.
void read(const std::filesystem::path &path, std::vector<std::string> &lines);
// The same for a stream opened for reading; `name` names it in the error.
void read(std::FILE *file, const std::string &name, std::vector<std::string> &lines);

// The lines of bytes already in memory, split as read() splits a file that holds them. The bytes are
// handed to the splitter in blocks of `blockSize` (at least 1) as the file's blocks would be; the lines
// never depend on it, and a small block size tries lines that span blocks without a file of megabytes.
std::vector<std::string> split(std::string_view bytes, std::size_t blockSize = ReadBlockSize);

// Convenience form of read() for callers that need all or nothing.
std::vector<std::string> read(const std::filesystem::path &path);

// Opens a file for writing bytes; returns null when it cannot. The writer closes what it gets.
using StreamOpener = std::function<std::FILE *(const std::filesystem::path &path)>;

// Writes the lines (each cut to 255 characters) scrambled and CR LF ended. They go to a new file in the
// same folder first, which is flushed to the disk and then renamed over `path`; so a failure at any
// point leaves an earlier file exactly as it was, and no partial file behind. Throws InOutError.
void write(const std::filesystem::path &path, const std::vector<std::string> &lines);
// The same, with the file written through a stream of the caller's (tests make one that fails).
void write(const std::filesystem::path &path, const std::vector<std::string> &lines, const StreamOpener &open);

} // namespace CatalogueFile
