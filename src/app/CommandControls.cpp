// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandControls.h"

#include "widgets/ToolButtonLook.h"

#include <QToolButton>

MainCommandControls::MainCommandControls()
{
    for (const CommandSpec &entry : mainCommands())
        rows_.push_back({ &entry, nullptr, nullptr });
}

CommandPair MainCommandControls::command(MainCommand command) const
{
    CommandPair pair;
    if (command == MainCommand::None)
        return pair;
    for (const CommandControls &row : rows_) {
        if (row.entry->command != command)
            continue;
        if (row.button)
            pair.buttons.push_back(row.button);
        if (row.action)
            pair.actions.push_back(row.action);
    }
    return pair;
}

void MainCommandControls::setCommandEnabled(MainCommand command, bool enabled)
{
    this->command(command).setEnabled(enabled);
}

void MainCommandControls::setCommandLook(MainCommand command, bool raised, const QString &hint)
{
    for (QToolButton *button : this->command(command).buttons) {
        setHint(button, hint);
        setRaisedLook(button, raised);
    }
}
