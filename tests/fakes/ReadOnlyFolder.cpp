// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadOnlyFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr unsigned FileOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

struct Capabilities {
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
};

bool readCapabilities(Capabilities &caps)
{
    return syscall(SYS_capget, &caps.header, caps.data) == 0;
}

bool setEffective(unsigned effective)
{
    Capabilities caps;
    if (!readCapabilities(caps))
        return false;
    caps.data[0].effective = effective;
    return syscall(SYS_capset, &caps.header, caps.data) == 0;
}

std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> foldersBelow(const std::filesystem::path &folder)
{
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> modes;
    modes.emplace_back(folder, std::filesystem::status(folder).permissions());
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory() && !entry.is_symlink())
            modes.emplace_back(entry.path(), entry.status().permissions());
    }
    return modes;
}

} // namespace

WithoutFileOverrides::WithoutFileOverrides()
{
    Capabilities caps;
    if (readCapabilities(caps) && (caps.data[0].effective & FileOverrides) != 0) {
        savedEffective_ = caps.data[0].effective;
        dropped_ = setEffective(savedEffective_ & ~FileOverrides);
    }
}

WithoutFileOverrides::~WithoutFileOverrides()
{
    if (dropped_)
        setEffective(savedEffective_);
}

// The folders belong to the test's own user, which may change their modes without the overrides.
ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder)
    : folder_(std::move(folder))
    , modes_(foldersBelow(folder_))
{
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec
        | perms::others_read | perms::others_exec;
    for (const auto &[path, mode] : modes_)
        std::filesystem::permissions(path, readOnly);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    std::error_code ignored;
    for (const auto &[path, mode] : modes_)
        std::filesystem::permissions(path, mode, ignored);
}

bool ReadOnlyFolder::holds() const
{
    const std::filesystem::path probe = folder_ / "schreibprobe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno == EACCES || errno == EROFS;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}
