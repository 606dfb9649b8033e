// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command's controls: its tool button and its menu items; all change their enabled state together.

#include <vector>

class QAction;
class QToolButton;

struct CommandPair {
    std::vector<QToolButton *> buttons;
    std::vector<QAction *> actions;

    void setEnabled(bool enabled) const;
    // The state of the tool button, or of the first menu item where there is none.
    bool isEnabled() const;
};
