// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls made from the command table (commands/MainCommands), one entry per row, in the table's order.

#include "CommandPair.h"
#include "commands/MainCommands.h"
#include "roles/CommandStates.h"

#include <vector>

class QAction;
class QToolButton;

struct CommandControls {
    const CommandSpec *entry = nullptr; // the table row these controls were made from
    QToolButton *button = nullptr; // null where the row has no tool button
    QAction *action = nullptr; // null where the row has no menu item
};

// The command states over these controls.
class MainCommandControls : public CommandStates {
public:
    MainCommandControls();

    void setCommandEnabled(MainCommand command, bool enabled) override;
    void setCommandLook(MainCommand command, bool raised, const QString &hint) override;

    std::vector<CommandControls> &rows() { return rows_; }
    const std::vector<CommandControls> &rows() const { return rows_; }
    // Every control of the command, from all its rows.
    CommandPair command(MainCommand command) const;

private:
    std::vector<CommandControls> rows_;
};
