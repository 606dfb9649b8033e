// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandStates.h"

// Only switches on; nothing here disables the two commands again.
void enableOfflineCommands(CommandStates &commands)
{
    commands.setCommandEnabled(MainCommand::OfflineReading, true);
    commands.setCommandEnabled(MainCommand::OfflineSearch, true);
}
