// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreTree.h"

#include <fstream>

namespace fs = std::filesystem;

// Builds the store in a subfolder of the temporary folder, so tests can also place things beside
// it. The methods that make files, folders and links create missing parent folders and return the
// full path; setWritten() and makeUnreadable() need a path that exists. root_ is computed from
// dir_, which must therefore be declared first.
StoreTree::StoreTree()
    : root_(fs::path(dir_.path().toStdString()) / "offline")
{
    fs::create_directory(root_);
}

StoreTree::~StoreTree()
{
    std::error_code ignored;
    // Modes come back before the removal, which could not look into a folder of mode 000. Errors
    // are ignored, since a test may have removed the path itself.
    for (const fs::path &path : unreadable_)
        fs::permissions(path, fs::perms::owner_all, ignored);
    // By the bytes of the names: the temporary folder's own removal goes through text and leaves a name behind
    // that is no valid UTF-8.
    for (const fs::directory_entry &entry : fs::directory_iterator(dir_.path().toStdString(), ignored))
        fs::remove_all(entry.path(), ignored);
}

fs::path StoreTree::write(const fs::path &relative, const std::string &bytes) const
{
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

fs::path StoreTree::folder(const fs::path &relative) const
{
    const fs::path path = root_ / relative;
    fs::create_directories(path);
    return path;
}

fs::path StoreTree::sparse(const fs::path &relative, std::uintmax_t length) const
{
    const fs::path path = write(relative);
    fs::resize_file(path, length);
    return path;
}

fs::path StoreTree::link(const fs::path &relative, const fs::path &target) const
{
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    // target is stored as given: a relative one is resolved from the link's own folder, not from
    // the store.
    fs::create_symlink(target, path);
    return path;
}

fs::path StoreTree::hardLink(const fs::path &relative, const fs::path &existing) const
{
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    fs::create_hard_link(existing, path);
    return path;
}

void StoreTree::setWritten(const fs::path &relative, std::chrono::sys_seconds when) const
{
    fs::last_write_time(root_ / relative, std::chrono::file_clock::from_sys(when));
}

void StoreTree::makeUnreadable(const fs::path &relative)
{
    const fs::path path = root_ / relative;
    fs::permissions(path, fs::perms::none);
    unreadable_.push_back(path);
}
