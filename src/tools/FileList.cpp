// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileList.h"

#include <algorithm>
#include <system_error>

namespace {

bool matchesFrom(std::string_view name, std::string_view mask)
{
    // Greedy wildcard matching with one backtrack point for the last '*'.
    std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

struct FolderEntries {
    PathList files;
    PathList folders;
};

FolderEntries readFolder(const std::filesystem::path &directory, std::string_view mask, bool withFolders)
{
    FolderEntries entries;
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::directory_entry &entry = *it;
        std::error_code statusError;
        if (entry.is_regular_file(statusError)) {
            if (matchesMask(entry.path().filename().native(), mask))
                entries.files.push_back(entry.path());
        } else if (withFolders && !entry.is_symlink(statusError) && entry.is_directory(statusError)) {
            entries.folders.push_back(entry.path());
        }
    }
    const auto byName = [](const std::filesystem::path &a, const std::filesystem::path &b) {
        return a.filename().native() < b.filename().native();
    };
    std::sort(entries.files.begin(), entries.files.end(), byName);
    std::sort(entries.folders.begin(), entries.folders.end(), byName);
    return entries;
}

void scanDirectory(const std::filesystem::path &directory, std::string_view mask, PathList &list, bool recursive)
{
    FolderEntries entries = readFolder(directory, mask, recursive);
    list.insert(
        list.end(), std::make_move_iterator(entries.files.begin()), std::make_move_iterator(entries.files.end()));
    for (const std::filesystem::path &folder : entries.folders)
        scanDirectory(folder, mask, list, recursive);
}

} // namespace

bool matchesMask(std::string_view name, std::string_view mask)
{
    if (mask == "*.*" || mask == "*")
        return true;
    return matchesFrom(name, mask);
}

void BuildFileList(
    const std::filesystem::path &directory, std::string_view mask, PathList &list, bool recursive, bool clearFirst)
{
    if (clearFirst)
        list.clear();
    if (directory.empty())
        return;
    scanDirectory(directory, mask, list, recursive);
}
