// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFiles.h"

#include "InOutError.h"

#include <system_error>

UserFiles UserFiles::choose(const std::filesystem::path &programDirectory, const UserFolders &system)
{
    if (!isUnderUsr(programDirectory) && system.canWrite(programDirectory))
        return UserFiles(programDirectory);
    return UserFiles(system.dataHome() / "lesarium");
}

UserFiles::UserFiles(std::filesystem::path folder)
    : folder_(std::move(folder))
{
}

void UserFiles::makeFolder() const
{
    // A file or a dangling link in the folder's place is an error of create_directories too.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        throw InOutError("cannot create " + folder_.string());
}

bool isUnderUsr(const std::filesystem::path &path)
{
    const std::filesystem::path usr = "/usr";
    const std::filesystem::path normal = path.lexically_normal();
    auto part = normal.begin();
    for (const auto &wanted : usr) {
        if (part == normal.end() || *part != wanted)
            return false;
        ++part;
    }
    return true;
}
