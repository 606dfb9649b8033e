// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the logins a page asks for with the login dialog, by the rules of LoginPrompt.

#include "browsing/LoginPrompt.h"

#include <optional>

class Dialogs;
class QWidget;

class PageLogins {
public:
    // The window owns the dialogs.
    PageLogins(Dialogs &dialogs, QWidget *window);

    // The user's answer; nothing when cancelled now or before in this attempt.
    std::optional<LoginCredentials> ask(const LoginRequest &request);
    // A new page is on its way.
    void newAttempt() { prompt_.newAttempt(); }

private:
    Dialogs &dialogs_;
    QWidget *window_;
    LoginPrompt prompt_;
};
