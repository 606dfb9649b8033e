// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueFile.h"

#include "CatalogueRecord.h"
#include "platform/InOutError.h"
#include "platform/ProgramFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr char CarriageReturn = 13;
constexpr char LineFeed = 10;
constexpr char EndMark = 26;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr openFile(const std::filesystem::path &path, const char *mode)
{
    FilePtr file(std::fopen(path.c_str(), mode));
    if (!file)
        throw InOutError("cannot open " + path.string());
    return file;
}

// Splits the file's bytes into lines while they are read, block by block. A line that lies within one
// block is copied once; only a line that spans blocks is gathered piece by piece.
class LineSplitter {
public:
    explicit LineSplitter(std::vector<std::string> &lines)
        : lines_(lines)
    {
    }

    // Returns false once the end mark has been met.
    bool feed(const char *data, std::size_t size)
    {
        const char *at = data;
        const char *const end = data + size;
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (*at == LineFeed)
                ++at;
        }
        const auto *mark = static_cast<const char *>(std::memchr(at, EndMark, static_cast<std::size_t>(end - at)));
        const char *const stop = mark ? mark : end;
        while (at < stop) {
            const auto *lineEnd
                = static_cast<const char *>(std::memchr(at, CarriageReturn, static_cast<std::size_t>(stop - at)));
            if (!lineEnd) {
                gather(at, stop);
                break;
            }
            endLine(at, lineEnd);
            at = lineEnd + 1;
            if (at == end)
                skipLineFeed_ = true;
            else if (*at == LineFeed)
                ++at;
        }
        if (mark) {
            finish();
            return false;
        }
        return true;
    }

    // The physical end of the file ends a line that has begun.
    void finish()
    {
        if (inLine_)
            endLine(nullptr, nullptr);
    }

private:
    // Keeps the part of a line that the next block continues; past 255 characters nothing is kept.
    void gather(const char *begin, const char *end)
    {
        const std::size_t room
            = CatalogueRecord::MaxLineLength - std::min(current_.size(), CatalogueRecord::MaxLineLength);
        current_.append(begin, std::min(room, static_cast<std::size_t>(end - begin)));
        inLine_ = true;
    }

    // Ends the line made of what was gathered and the bytes from begin to end.
    void endLine(const char *begin, const char *end)
    {
        std::string line;
        if (inLine_) {
            gather(begin, end);
            line = std::move(current_);
            current_.clear();
            inLine_ = false;
        } else {
            line.assign(begin, std::min(CatalogueRecord::MaxLineLength, static_cast<std::size_t>(end - begin)));
        }
        CatalogueFile::scramble(line);
        lines_.push_back(std::move(line));
    }

    std::vector<std::string> &lines_;
    std::string current_;
    bool inLine_ = false;
    bool skipLineFeed_ = false;
};

} // namespace

namespace CatalogueFile {

void scramble(std::string &line)
{
    // Eight bytes at a time: the key repeated in every byte of a word.
    constexpr std::uint64_t WideKey = 0x0101010101010101ULL * CatalogueKey;
    char *bytes = line.data();
    std::size_t at = 0;
    for (; at + sizeof WideKey <= line.size(); at += sizeof WideKey) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        word ^= WideKey;
        std::memcpy(bytes + at, &word, sizeof word);
    }
    for (; at < line.size(); ++at)
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^ CatalogueKey);
}

void read(const std::filesystem::path &path, std::vector<std::string> &lines)
{
    FilePtr file = openFile(path, "rb");
    read(file.get(), path.string(), lines);
}

void read(std::FILE *file, const std::string &name, std::vector<std::string> &lines)
{
    LineSplitter splitter(lines);
    std::string chunk(ReadBlockSize, '\0');
    for (;;) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file);
        if (count > 0 && !splitter.feed(chunk.data(), count))
            return;
        // A failed read ends at once: the line it cut short is no record.
        if (std::ferror(file))
            throw InOutError("cannot read " + name);
        if (count < chunk.size()) {
            splitter.finish();
            return;
        }
    }
}

std::vector<std::string> split(std::string_view bytes, std::size_t blockSize)
{
    blockSize = std::max<std::size_t>(blockSize, 1);
    std::vector<std::string> lines;
    LineSplitter splitter(lines);
    for (std::size_t at = 0; at < bytes.size(); at += blockSize) {
        if (!splitter.feed(bytes.data() + at, std::min(blockSize, bytes.size() - at)))
            return lines;
    }
    splitter.finish();
    return lines;
}

std::vector<std::string> read(const std::filesystem::path &path)
{
    std::vector<std::string> lines;
    read(path, lines);
    return lines;
}

namespace {

// Forces the written bytes onto the disk, so the rename that follows never exposes an empty file after a
// power cut. A stream without a file descriptor has nothing beyond its own buffer to flush.
bool syncToDisk(std::FILE *file)
{
    const int descriptor = fileno(file);
    if (descriptor < 0)
        return true;
#ifdef _WIN32
    return _commit(descriptor) == 0;
#else
    return fsync(descriptor) == 0;
#endif
}

void writeScrambled(const std::filesystem::path &path, const std::vector<std::string> &lines, const StreamOpener &open)
{
    FilePtr file(open(path));
    if (!file)
        throw InOutError("cannot open " + path.string());
    std::string buffer;
    for (const std::string &line : lines) {
        buffer.assign(line, 0, CatalogueRecord::MaxLineLength);
        CatalogueFile::scramble(buffer);
        buffer.push_back(CarriageReturn);
        buffer.push_back(LineFeed);
        if (std::fwrite(buffer.data(), 1, buffer.size(), file.get()) != buffer.size())
            throw InOutError("cannot write " + path.string());
    }
    // A stream may take bytes it then fails to hand on; its error flag says so.
    if (std::fflush(file.get()) != 0 || std::ferror(file.get()) || !syncToDisk(file.get()))
        throw InOutError("cannot write " + path.string());
    if (std::fclose(file.release()) != 0)
        throw InOutError("cannot close " + path.string());
}

} // namespace

bool exists(const std::filesystem::path &path)
{
    return fileExists(path);
}

void write(const std::filesystem::path &path, const std::vector<std::string> &lines)
{
    write(path, lines, [](const std::filesystem::path &file) { return std::fopen(file.c_str(), "wb"); });
}

void write(const std::filesystem::path &path, const std::vector<std::string> &lines, const StreamOpener &open)
{
    std::filesystem::path partial = path;
    partial += ".tmp";
    std::error_code ignored;
    try {
        writeScrambled(partial, lines, open);
    } catch (const InOutError &) {
        std::filesystem::remove(partial, ignored);
        throw;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, ignored);
        throw InOutError("cannot replace " + path.string());
    }
}

} // namespace CatalogueFile
