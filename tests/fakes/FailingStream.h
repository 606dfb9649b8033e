// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stream for writing a real file that fails like a full disk once a number of bytes has gone through:
// the file keeps what was written before the failure. It may also fail when it is closed, as a network
// share reports a write it could not finish.

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace FailingStream {

struct Cookie {
    std::FILE *file;
    std::size_t room;
    bool closeFails;
};

inline ssize_t write(void *cookie, const char *data, std::size_t size)
{
    auto *state = static_cast<Cookie *>(cookie);
    const std::size_t taken = size < state->room ? size : state->room;
    if (taken > 0 && std::fwrite(data, 1, taken, state->file) != taken)
        return -1;
    std::fflush(state->file);
    state->room -= taken;
    if (taken < size) {
        errno = ENOSPC;
        return taken > 0 ? static_cast<ssize_t>(taken) : -1;
    }
    return static_cast<ssize_t>(size);
}

inline int close(void *cookie)
{
    auto *state = static_cast<Cookie *>(cookie);
    const int result = std::fclose(state->file);
    const bool fails = state->closeFails;
    delete state;
    if (fails) {
        errno = EIO;
        return -1;
    }
    return result;
}

// Opens `path` for writing; after `room` bytes every write fails with ENOSPC. Unbuffered, a write call
// itself fails; buffered, the failure shows when the buffer is flushed. With `closeFails` closing fails.
inline std::FILE *open(const std::filesystem::path &path, std::size_t room, bool buffered, bool closeFails = false)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return nullptr;
    cookie_io_functions_t functions {};
    functions.write = &FailingStream::write;
    functions.close = &FailingStream::close;
    auto *cookie = new Cookie { file, room, closeFails };
    std::FILE *stream = fopencookie(cookie, "w", functions);
    if (!stream) {
        close(cookie);
        return nullptr;
    }
    if (!buffered)
        std::setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

} // namespace FailingStream
