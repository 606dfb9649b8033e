#pragma once
// Reading and writing catalogue files: scrambled lines, each ended by an unscrambled CR LF.

#include <filesystem>
#include <string>
#include <vector>

namespace CatalogueFile {

// Every byte of a line is combined with this key by exclusive or. No byte from 0x20 to 0xFF
// scrambles to 13 or 26, so catalogue text can never fake a line end or the end mark.
constexpr unsigned char CatalogueKey = 0x15;

// Scrambling and unscrambling are the same operation.
void scramble(std::string &line);

// Appends the unscrambled lines of the file to `lines`, in file order. A line ends at CR (a LF right
// after it is skipped), a byte 26 ends the file, and lines are cut to 255 characters. Throws InOutError
// when the file cannot be opened or read; the lines read until then stay in `lines`.
void read(const std::filesystem::path &path, std::vector<std::string> &lines);

// Convenience form of read() for callers that need all or nothing.
std::vector<std::string> read(const std::filesystem::path &path);

// Writes the lines (each cut to 255 characters) scrambled and CR LF ended. The file is replaced only
// once all of it has been written, so a failure leaves any earlier file intact. Throws InOutError.
void write(const std::filesystem::path &path, const std::vector<std::string> &lines);

} // namespace CatalogueFile
