#include "CommandPair.h"

#include <QAction>
#include <QToolButton>

void CommandPair::setEnabled(bool enabled) const
{
    if (button)
        button->setEnabled(enabled);
    if (action)
        action->setEnabled(enabled);
    if (secondAction)
        secondAction->setEnabled(enabled);
}

bool CommandPair::isEnabled() const
{
    return button ? button->isEnabled() : action->isEnabled();
}
