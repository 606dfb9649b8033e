// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A store of saved copies built file by file in a temporary folder, for the archive's tests: pages, "_files"
// folders, links, sparse files and folders nobody may read. Whatever was made unreadable is made readable
// again, and every name removed, when the tree goes.

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class StoreTree {
public:
    StoreTree();
    ~StoreTree();
    StoreTree(const StoreTree &) = delete;
    StoreTree &operator=(const StoreTree &) = delete;

    // The store's folder; it exists.
    const std::filesystem::path &root() const { return root_; }
    std::filesystem::path operator/(const std::filesystem::path &relative) const { return root_ / relative; }

    // A file below the store with these bytes, its folders made on the way.
    std::filesystem::path write(const std::filesystem::path &relative, const std::string &bytes = {}) const;
    std::filesystem::path folder(const std::filesystem::path &relative) const;
    // A file of this length holding no data: its blocks are not allocated.
    std::filesystem::path sparse(const std::filesystem::path &relative, std::uintmax_t length) const;
    // A symbolic link below the store pointing at target, which may be anywhere or nowhere.
    std::filesystem::path link(const std::filesystem::path &relative, const std::filesystem::path &target) const;
    // A second name below the store for an existing file (a hard link).
    std::filesystem::path hardLink(const std::filesystem::path &relative, const std::filesystem::path &existing) const;
    // The time a file was last written, in whole seconds since the epoch.
    void setWritten(const std::filesystem::path &relative, std::chrono::sys_seconds when) const;
    // Mode 000 until the tree goes; a test reads it as a user only inside a WithoutFileOverrides.
    void makeUnreadable(const std::filesystem::path &relative);

private:
    QTemporaryDir dir_;
    std::filesystem::path root_;
    std::vector<std::filesystem::path> unreadable_;
};
