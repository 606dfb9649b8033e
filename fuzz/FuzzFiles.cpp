// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzFiles.h"

#include "FuzzCheck.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

MemoryFile::MemoryFile(const char *name)
    : fd_(memfd_create(name, 0))
    , path_("/proc/self/fd/" + std::to_string(fd_))
{
    fuzzCheck(fd_ >= 0, "a file in memory can be made");
}

const std::filesystem::path &MemoryFile::holding(std::string_view bytes) const
{
    fuzzCheck(ftruncate(fd_, 0) == 0, "the file in memory can be emptied");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        fuzzCheck(written > 0, "the file in memory can be written");
        done += static_cast<std::size_t>(written);
    }
    return path_;
}

namespace {

constexpr std::string_view FolderPrefix = "lesarium-fuzz-";

// The fuzzer ends some runs without running exit handlers; the folders of processes gone are removed.
void removeFoldersLeftBehind(const std::filesystem::path &base)
{
    std::error_code error;
    for (const std::filesystem::directory_entry &entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(FolderPrefix))
            continue;
        const std::string pid = name.substr(FolderPrefix.size());
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), error);
    }
}

} // namespace

const std::filesystem::path &workFolder()
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
        removeFoldersLeftBehind(base);
        const std::filesystem::path made = base / (std::string(FolderPrefix) + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(workFolder(), ignored);
        });
        return made;
    }();
    return folder;
}
