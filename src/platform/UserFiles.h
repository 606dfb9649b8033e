// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the user's own files live: the offline store "offline", the personal catalogue "LesapDB.lrx" and the
// flag files "Lesar.lr1" and "Lesar.lr2". Every command that reads or writes them asks this; nothing else
// builds their paths. The delivered files (catalogue, start picture, help programs) stay in the program folder.

#include "UserFolders.h"

#include <filesystem>

class UserFiles {
public:
    // Beside the program when its folder can be written and does not lie under /usr (a folder the user built,
    // unpacked or copied: the layout the program has always had); otherwise, as for an installed package,
    // in the user's data folder, "lesarium" inside dataHome().
    static UserFiles choose(const std::filesystem::path &programDirectory, const UserFolders &system);

    explicit UserFiles(std::filesystem::path folder);

    const std::filesystem::path &folder() const { return folder_; }
    std::filesystem::path offlineStore() const { return folder_ / "offline"; }
    std::filesystem::path personalCatalogue() const { return folder_ / "LesapDB.lrx"; }
    // Its presence stops the disconnect question at exit.
    std::filesystem::path exitFlag() const { return folder_ / "Lesar.lr1"; }
    // Its presence leaves the Save-As dialog of a download to the user.
    std::filesystem::path manualSaveMarker() const { return folder_ / "Lesar.lr2"; }

    // Creates the folder and its missing parents on first need; throws InOutError when that fails.
    void makeFolder() const;

private:
    std::filesystem::path folder_;
};

// True when the path is /usr or lies below it, where only packages put programs.
bool isUnderUsr(const std::filesystem::path &path);
