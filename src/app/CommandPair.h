#pragma once
// A command offered twice, as a tool button and as a menu item; both change their enabled state together.

class QAction;
class QToolButton;

struct CommandPair {
    QToolButton *button = nullptr;
    QAction *action = nullptr;
    // A second menu item that follows the first, where a command has one.
    QAction *secondAction = nullptr;

    void setEnabled(bool enabled) const;
    bool isEnabled() const;
};
