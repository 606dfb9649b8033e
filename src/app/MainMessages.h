// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes over the main window, through the platform's dialogs.

#include "roles/Messages.h"

#include <functional>

class Dialogs;

class MainMessages : public Messages {
public:
    // Runs before every message, so that none is left behind the title picture.
    MainMessages(Dialogs &dialogs, QWidget *window, std::function<void()> beforeMessage);
    void inform(QWidget *owner, const QString &text) override;

private:
    Dialogs &dialogs_;
    QWidget *window_;
    std::function<void()> beforeMessage_;
};
