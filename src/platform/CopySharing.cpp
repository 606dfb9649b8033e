// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopySharing.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Earlier files compared with one new file at most.
constexpr int MostCompared = 8;

struct FileEntry {
    fs::path path;
    struct stat attributes;
};

// The regular files below folder, as lstat sees them; links are neither followed nor taken, and what cannot be
// read is passed over.
std::vector<FileEntry> regularFilesBelow(const fs::path &folder)
{
    std::vector<FileEntry> files;
    std::error_code error;
    fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        struct stat attributes { };
        if (::lstat(entries->path().c_str(), &attributes) == 0 && S_ISREG(attributes.st_mode))
            files.push_back({ entries->path(), attributes });
    }
    return files;
}

bool sameBytes(const fs::path &a, const fs::path &b)
{
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    if (!first || !second)
        return false;
    std::array<char, 65536> left;
    std::array<char, 65536> right;
    // Files that differ mostly differ early: a small first block spares reading two large blocks of each.
    for (std::streamsize block = 4096; first && second; block = std::streamsize(left.size())) {
        first.read(left.data(), block);
        second.read(right.data(), block);
        if (first.gcount() != second.gcount()
            || !std::equal(left.begin(), left.begin() + first.gcount(), right.begin()))
            return false;
    }
    return first.eof() && second.eof();
}

// The earlier files by size, each file (device and inode) once, in the folders' order.
class EarlierFiles {
public:
    // Keeps only files of the sizes asked for.
    EarlierFiles(const std::vector<fs::path> &folders, const std::set<off_t> &sizes)
    {
        std::set<std::pair<dev_t, ino_t>> seen;
        for (const fs::path &folder : folders) {
            for (FileEntry &file : regularFilesBelow(folder)) {
                if (sizes.count(file.attributes.st_size)
                    && seen.insert({ file.attributes.st_dev, file.attributes.st_ino }).second)
                    bySize_[file.attributes.st_size].push_back(std::move(file));
            }
        }
    }

    // The first earlier file on the same file system with the same bytes, or null. Those of the same name come
    // first, and only a few are compared: a day's pictures often share a size, and a twin is nearly always the
    // file of the same name in a recent copy. A twin passed over only costs space.
    const FileEntry *twinOf(const FileEntry &file) const
    {
        const auto sized = bySize_.find(file.attributes.st_size);
        if (sized == bySize_.end())
            return nullptr;
        int compared = 0;
        for (const bool sameName : { true, false }) {
            for (const FileEntry &earlier : sized->second) {
                if ((earlier.path.filename() == file.path.filename()) != sameName
                    || earlier.attributes.st_dev != file.attributes.st_dev
                    || earlier.attributes.st_ino == file.attributes.st_ino)
                    continue;
                if (++compared > MostCompared)
                    return nullptr;
                if (sameBytes(earlier.path, file.path))
                    return &earlier;
            }
        }
        return nullptr;
    }

private:
    std::map<off_t, std::vector<FileEntry>> bySize_;
};

// The file becomes a second name of earlier: linked under a temporary name, then renamed over the file.
bool replaceByLink(const fs::path &file, const fs::path &earlier, const HardLink &link)
{
    fs::path temporary = file;
    temporary.replace_filename("." + file.filename().string() + ".teilen");
    if (link(earlier, temporary))
        return false;
    std::error_code error;
    fs::rename(temporary, file, error);
    if (!error)
        return true;
    fs::remove(temporary, error);
    return false;
}

} // namespace

std::error_code systemHardLink(const fs::path &existing, const fs::path &link)
{
    std::error_code error;
    fs::create_hard_link(existing, link, error);
    return error;
}

SharedFiles shareIdenticalFiles(
    const fs::path &filesFolder, const std::vector<fs::path> &earlierFolders, const HardLink &link)
{
    SharedFiles shared;
    std::vector<FileEntry> files = regularFilesBelow(filesFolder);
    std::erase_if(
        files, [](const FileEntry &file) { return file.attributes.st_size == 0 || file.attributes.st_nlink > 1; });
    if (files.empty())
        return shared;
    std::set<off_t> sizes;
    for (const FileEntry &file : files)
        sizes.insert(file.attributes.st_size);
    const EarlierFiles earlier(earlierFolders, sizes);
    for (const FileEntry &file : files) {
        const FileEntry *twin = earlier.twinOf(file);
        if (twin && replaceByLink(file.path, twin->path, link)) {
            ++shared.linked;
            shared.bytes += static_cast<std::uintmax_t>(file.attributes.st_size);
        }
    }
    return shared;
}

fs::path filesFolderOf(const fs::path &pageFile)
{
    fs::path folder = pageFile;
    folder.replace_filename(pageFile.stem().string() + "_files");
    return folder;
}

std::vector<fs::path> filesFoldersIn(const fs::path &pageFolder, const fs::path &except)
{
    static const std::string suffix = "_files";
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entries(pageFolder, error); !error && entries != fs::directory_iterator();
         entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.size() > suffix.size() && name.ends_with(suffix) && entries->path() != except
            && entries->is_directory(error) && !entries->is_symlink(error))
            folders.push_back(entries->path());
    }
    std::sort(folders.begin(), folders.end(), std::greater<>());
    return folders;
}
