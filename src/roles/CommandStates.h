// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands as the subsystems see them: on or off, and the look of a tool button that opens
// and closes a window.

#include "commands/MainCommands.h"

#include <QString>

class CommandStates {
public:
    virtual ~CommandStates() = default;
    // Every control of the command (its tool button and menu items) at once.
    virtual void setCommandEnabled(MainCommand command, bool enabled) = 0;
    // The command's tool buttons raised (their window is open) or flat, with the tool tip that says so.
    virtual void setCommandLook(MainCommand command, bool raised, const QString &hint) = 0;
};

// Offline reading and offline search, once the store has a page.
void enableOfflineCommands(CommandStates &commands);
