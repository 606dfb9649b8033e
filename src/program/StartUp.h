// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up steps that need no window: the checks for the program's files with the messages they give,
// and the commands' states once the main window is created.

#include "commands/MainCommands.h"
#include "platform/UserFiles.h"

#include <QString>

#include <filesystem>
#include <vector>

namespace StartUp {

struct Message {
    QString text;
    // The program is asked to end right after this message.
    bool endsProgram = false;

    bool operator==(const Message &) const = default;
};

struct CommandState {
    MainCommand command;
    bool enabled;

    bool operator==(const CommandState &) const = default;
};

// The messages of the file checks, in order: one for each missing help program, each ending the program,
// then one when neither the full nor the personal catalogue is there, after which start-up goes on.
// A folder standing under a file's name does not count as the file.
std::vector<Message> checkProgramFiles(const std::filesystem::path &programDirectory, const UserFiles &userFiles);

// The states the commands take at start-up: show and the page commands off, offline reading and offline
// search on exactly when the offline store exists. Every other command keeps the state of the design.
std::vector<CommandState> commandStates(bool offlineStoreExists);

} // namespace StartUp
