// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a saved copy into the offline store whole or not at all: the copy is written into a work folder
// beside the store (on the same file system, outside the store, so the offline search never sees it) and
// then moved into its page folder, the folder of its files first and the page file last. An earlier copy
// of the same name is replaced only by a complete one. Before it moves, its files that the page folder's other
// copies already hold become hard links to theirs (CopySharing).

#include <filesystem>
#include <stdexcept>

// The store or the work area could not be written; the text names the path.
class CopyPlacementError : public std::runtime_error {
public:
    explicit CopyPlacementError(const std::filesystem::path &path);
};

class CopyWorkFolder {
public:
    // Makes a new empty folder for one copy in the work area beside the store. Throws CopyPlacementError.
    explicit CopyWorkFolder(const std::filesystem::path &store);
    // Removes the folder with whatever is left in it.
    ~CopyWorkFolder();
    CopyWorkFolder(const CopyWorkFolder &) = delete;
    CopyWorkFolder &operator=(const CopyWorkFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

    // Moves the page file (a file directly in this folder) and every other entry of this folder into the
    // page folder, the page file last, each replacing an entry of the same name. Throws CopyPlacementError;
    // the page file is then not in the page folder, unless an earlier copy of it was.
    void placeInto(const std::filesystem::path &pageFile, const std::filesystem::path &pageFolder);

    // The work area beside the store.
    static std::filesystem::path areaOf(const std::filesystem::path &store);

private:
    std::filesystem::path path_;
};
