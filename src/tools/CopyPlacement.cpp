// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyPlacement.h"

#include "platform/CopySharing.h"

#include <atomic>
#include <chrono>
#include <string>
#include <system_error>
#include <vector>

namespace {

// An entry of the page folder replaced by a new one is moved here first and goes with the work folder.
constexpr const char *replacedFolder = "ersetzt";

// Moves the entry to the target; an entry already there is first moved aside into the replaced folder.
void moveReplacing(
    const std::filesystem::path &from, const std::filesystem::path &to, const std::filesystem::path &aside)
{
    std::error_code error;
    if (std::filesystem::is_directory(to, error) && !std::filesystem::is_symlink(to, error)) {
        std::filesystem::create_directory(aside, error);
        std::filesystem::rename(to, aside / to.filename(), error);
        if (error)
            throw CopyPlacementError(to);
    }
    // A file is replaced in one step: readers see the old copy or the new one, never none.
    std::filesystem::rename(from, to, error);
    if (error)
        throw CopyPlacementError(to);
}

} // namespace

CopyPlacementError::CopyPlacementError(const std::filesystem::path &path)
    : std::runtime_error("Fehler beim Schreiben von " + path.string() + " !")
{
}

std::filesystem::path CopyWorkFolder::areaOf(const std::filesystem::path &store)
{
    std::filesystem::path area = store;
    area += ".unfertig";
    return area;
}

CopyWorkFolder::CopyWorkFolder(const std::filesystem::path &store)
{
    static std::atomic<unsigned> counter { 0 };
    const std::filesystem::path area = areaOf(store);
    std::error_code error;
    std::filesystem::create_directories(area, error);
    if (error)
        throw CopyPlacementError(area);
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate
            = area / ("kopie-" + std::to_string(stamp) + "-" + std::to_string(counter.fetch_add(1)));
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
        if (error)
            throw CopyPlacementError(candidate);
    }
    throw CopyPlacementError(area);
}

CopyWorkFolder::~CopyWorkFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    // The area goes when the last copy has left it.
    std::filesystem::remove(path_.parent_path(), ignored);
}

void CopyWorkFolder::placeInto(const std::filesystem::path &pageFile, const std::filesystem::path &pageFolder)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(pageFile, error) || pageFile.parent_path() != path_)
        throw CopyPlacementError(pageFile);
    const std::filesystem::path aside = path_ / replacedFolder;
    std::vector<std::filesystem::path> parts;
    for (const auto &entry : std::filesystem::directory_iterator(path_, error)) {
        if (entry.path() != pageFile && entry.path() != aside)
            parts.push_back(entry.path());
    }
    if (error)
        throw CopyPlacementError(path_);
    shareIdenticalFiles(filesFolderOf(pageFile), filesFoldersIn(pageFolder));
    for (const std::filesystem::path &part : parts)
        moveReplacing(part, pageFolder / part.filename(), aside);
    moveReplacing(pageFile, pageFolder / pageFile.filename(), aside);
}
