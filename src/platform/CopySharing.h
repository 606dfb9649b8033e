// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copies of one paper saved day after day hold many of the same files: logos, styles, scripts. A file of a new
// copy that is byte-identical to a file of an earlier copy becomes a second name (a hard link) of that file, so
// the disk holds it once. No copy changes another through the file they share: a copy's files are only ever
// replaced by renaming a new file over them (CopyPlacement, SavedCopySeal, the engine's own save), and deleting
// a copy removes its names only. Where the two lie on different file systems, or no link can be made, the new
// file stays a plain file.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

struct SharedFiles {
    // Files of the new copy that now share an earlier copy's file.
    std::size_t linked = 0;
    // Their bytes, which the disk no longer holds twice.
    std::uintmax_t bytes = 0;
};

// Makes link a second name of the file existing, as link(2) does; the error, or none.
using HardLink
    = std::function<std::error_code(const std::filesystem::path &existing, const std::filesystem::path &link)>;
std::error_code systemHardLink(const std::filesystem::path &existing, const std::filesystem::path &link);

// Each file below filesFolder (a regular file, not empty, not yet shared; no symbolic link followed) that is
// byte-identical to a regular file below one of the earlier folders on the same file system becomes a hard link to
// it, the first found in the folders' order. The link is made under a temporary name beside the file and renamed
// over it, so the file is whole at every moment; a link or rename that fails leaves it as it was. Nothing below
// the earlier folders is written. What cannot be read is left as it is.
SharedFiles shareIdenticalFiles(const std::filesystem::path &filesFolder,
    const std::vector<std::filesystem::path> &earlierFolders, const HardLink &link = systemHardLink);

// The folder of a page file's parts that a complete save makes beside it: "Name.htm" has "Name_files".
std::filesystem::path filesFolderOf(const std::filesystem::path &pageFile);

// The "_files" folders directly in a page folder (folders, no symbolic links), the newest copy's first as the
// names sort (a copy's name ends in its date), without the one named in except.
std::vector<std::filesystem::path> filesFoldersIn(
    const std::filesystem::path &pageFolder, const std::filesystem::path &except = {});
