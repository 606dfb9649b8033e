// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFilesFolder.h"

#include "platform/PathText.h"
#include "platform/SystemUserFolders.h"
#include "platform/UserFiles.h"

#include <filesystem>

// The help programs lie in the program folder, so their own folder is the one the rule looks at.
QString userFilesFolderHtml()
{
    std::error_code error;
    const std::filesystem::path programDirectory = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const UserFiles files = UserFiles::choose(programDirectory, SystemUserFolders());
    return displayText(files.folder()).toHtmlEscaped();
}
