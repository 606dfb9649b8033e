// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the windows need of the system, handed in by main or by a test.

#include "Clock.h"
#include "DialUp.h"
#include "Dialogs.h"
#include "Keystrokes.h"
#include "QuitRequest.h"
#include "Shell.h"
#include "Trash.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "UserSettings.h"
#include "WebBrowser.h"

#include <filesystem>
#include <functional>
#include <memory>

struct Platform {
    // Creates the browser whose view becomes a child of the given widget.
    std::function<std::unique_ptr<WebBrowser>(QWidget *parent)> createBrowser;
    std::shared_ptr<DialUp> dialUp;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<Dialogs> dialogs;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<QuitRequest> quitRequest;
    std::shared_ptr<Keystrokes> keystrokes;
    // The directory holding the executable and every file of the program.
    std::filesystem::path programDirectory;
    std::shared_ptr<UserFolders> userFolders;
    // The user's settings, kept across runs.
    std::shared_ptr<UserSettings> settings;
    // Where deleted copies go, to be put back by the user.
    std::shared_ptr<Trash> trash;

    // Where the user's own files live for this program folder.
    UserFiles userFiles() const { return UserFiles::choose(programDirectory, *userFolders); }
};
