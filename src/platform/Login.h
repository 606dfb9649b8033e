// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A site's or a proxy's request for a user name and password, and the dialog that answers it.

#include <QString>

// Who asks: a web site (its origin, such as "http://zeitung.example:8080") or a proxy server (its host).
struct LoginRequest {
    QString site;
    // The name the site gives the protected area; may be empty.
    QString realm;
    bool proxy = false;
    // The answer travels encrypted (https); a plain-http site would see the password in clear.
    bool encrypted = false;
};

struct LoginCredentials {
    QString user;
    QString password;
};

// What the login dialog shows: its explanation and the user name it proposes.
struct LoginDialog {
    QString text;
    QString user;
};
