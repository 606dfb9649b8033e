// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandPair.h"

#include <QAction>
#include <QToolButton>

void CommandPair::setEnabled(bool enabled) const
{
    for (QToolButton *button : buttons)
        button->setEnabled(enabled);
    for (QAction *action : actions)
        action->setEnabled(enabled);
}

bool CommandPair::isEnabled() const
{
    if (!buttons.empty())
        return buttons.front()->isEnabled();
    return !actions.empty() && actions.front()->isEnabled();
}
