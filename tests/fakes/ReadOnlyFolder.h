#pragma once
// A folder made read-only for the calling thread, also when the tests run as root: the folder and every
// folder below it get mode 0555, and the thread gives up the capabilities that let root write past permission bits
// (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER) from its effective set, as an unprivileged user never had them.
// Both come back when the object goes. Capabilities belong to a thread: only code on the calling thread is bound.

#include <filesystem>
#include <utility>
#include <vector>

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
    bool capabilitiesDropped_ = false;
    unsigned savedEffective_ = 0;
};
