// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files and folders that cannot be written or read, also when the tests run as root.
//
// Root writes and reads past permission bits through three capabilities (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH, CAP_FOWNER). WithoutFileOverrides takes them out of the calling thread's effective set
// for as long as it lives, so the kernel checks the bits as for an unprivileged user. Capabilities belong to
// a thread: only code on the calling thread is bound.

#include <filesystem>
#include <utility>
#include <vector>

class WithoutFileOverrides {
public:
    WithoutFileOverrides();
    ~WithoutFileOverrides();
    WithoutFileOverrides(const WithoutFileOverrides &) = delete;
    WithoutFileOverrides &operator=(const WithoutFileOverrides &) = delete;

private:
    bool dropped_ = false;
    unsigned savedEffective_ = 0;
};

// The folder and every folder below it get mode 0555, and the thread loses its overrides; both come back
// when the object goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // True when a probe file could not be made in the folder: the test may trust the read-only state.
    bool holds() const;

private:
    std::filesystem::path folder_;
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> modes_;
    WithoutFileOverrides overrides_;
};
