// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of logins: what the login dialog says, and when it is asked at all. The engine asks again after
// a refused login; within one attempt to show a page the second question for the same site and area says
// the first answer was refused, and after a cancel the same site and area get no further question.
// User names are kept for the run only, to propose them again; passwords are never kept here.

#include "platform/Login.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class LoginPrompt {
public:
    // The dialog to show for the request, or nothing when the user already cancelled it in this attempt.
    std::optional<LoginDialog> question(const LoginRequest &request) const;
    // The user's answer; nothing when cancelled.
    void answered(const LoginRequest &request, const std::optional<LoginCredentials> &credentials);
    // A new page is being shown: earlier answers say nothing about its first question.
    void newAttempt();

private:
    static QString keyOf(const LoginRequest &request);

    QSet<QString> answered_;
    QSet<QString> cancelled_;
    QHash<QString, QString> users_;
};
