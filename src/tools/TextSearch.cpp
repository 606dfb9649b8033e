// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextSearch.h"

#include "platform/InOutError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Room before each block for the tail of the block before: the longest form of a 255-character text.
constexpr std::size_t CarryCapacity = 1024;

// A file opened for reading raw bytes, closed on every way out. Opening does not wait on pipes.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path &name)
        : fd_(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
        if (fd_ < 0)
            throw InOutError("cannot open " + name.string() + ": " + std::strerror(errno));
    }
    ~ReadOnlyFile() { ::close(fd_); }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    // Up to size bytes; 0 at the end of the file.
    std::size_t read(unsigned char *into, std::size_t size, const std::filesystem::path &name) const
    {
        for (;;) {
            const ssize_t n = ::read(fd_, into, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw InOutError("cannot read " + name.string() + ": " + std::strerror(errno));
        }
    }

private:
    int fd_;
};

} // namespace

SearchBuffer::SearchBuffer()
    : bytes_(new unsigned char[CarryCapacity + BlockSize])
{
}

std::int64_t FindTextInFile(const std::filesystem::path &fileName, const SearchPattern &pattern, SearchBuffer &buffer)
{
    if (pattern.empty() || fileName.empty())
        return -1;
    const ReadOnlyFile file(fileName);
    unsigned char *const block = buffer.data() + CarryCapacity;
    const std::size_t overlap = pattern.maxLength() - 1;
    std::size_t carried = 0; // bytes of the block before, kept just in front of the new block
    std::int64_t blockOffset = 0; // the file offset of block[0]
    for (;;) {
        const std::size_t n = file.read(block, SearchBuffer::BlockSize, fileName);
        if (n == 0)
            return -1;
        const std::ptrdiff_t hit = pattern.findIn(block - carried, carried + n);
        if (hit >= 0)
            return blockOffset - static_cast<std::int64_t>(carried) + hit;
        const std::size_t keep = std::min(overlap, carried + n);
        std::memmove(block - keep, block + n - keep, keep);
        carried = keep;
        blockOffset += static_cast<std::int64_t>(n);
    }
}

std::int64_t FindTextInFile(const std::filesystem::path &fileName, const QString &text, bool caseSensitive)
{
    if (fileName.empty() || text.isEmpty())
        return -1;
    const SearchPattern pattern(text, caseSensitive);
    SearchBuffer buffer;
    return FindTextInFile(fileName, pattern, buffer);
}
