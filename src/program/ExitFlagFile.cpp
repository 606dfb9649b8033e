// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExitFlagFile.h"

#include "platform/InOutError.h"

#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#define fsync _commit
#else
#include <unistd.h>
#endif

namespace {

// Writes the content into a new file, forced onto the disk; false when any step fails.
bool writeNewFile(const std::filesystem::path &path, char content)
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // The order matters: fflush hands the buffered character to the system, and only then can
    // fsync force it onto the disk. The first failing step skips the rest.
    const bool written = std::fputc(content, file) != EOF && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first in the condition, so the file is closed even when writing failed.
    return std::fclose(file) == 0 && written;
}

} // namespace

namespace ExitFlagFile {

bool exists(const UserFiles &userFiles)
{
    std::error_code error;
    // A failed lookup fills error instead of throwing; a missing file gives a status that does not
    // count as existing.
    const auto status = std::filesystem::status(userFiles.exitFlag(), error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

void write(const UserFiles &userFiles)
{
    userFiles.makeFolder();
    const std::filesystem::path path = userFiles.exitFlag();
    std::filesystem::path partial = path;
    // Appended to the name, as in Lesar.lr1.tmp, so the rename stays within one folder.
    partial += ".tmp";
    std::error_code error;
    if (writeNewFile(partial, 'X'))
        std::filesystem::rename(partial, path, error);
    else
        error = std::make_error_code(std::errc::io_error);
    if (error) {
        std::error_code ignored;
        // Its own error code, so a failed clean-up does not replace the InOutError.
        std::filesystem::remove(partial, ignored);
        throw InOutError("cannot write " + path.string());
    }
}

} // namespace ExitFlagFile
