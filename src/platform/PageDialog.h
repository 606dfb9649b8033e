// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a page asks the reader (a message, a question, a text, leaving it, printing it, a login) and the
// reader's answer. The dialog belongs to the page: it covers the page only, and the rest of the program
// stays usable while it is open.

#include <QString>

#include <functional>

struct PageDialogRequest {
    enum class Kind { Alert, Confirm, Prompt, LeavePage, Print, Login };

    Kind kind = Kind::Alert;
    // The site that asks, as the reader knows it ("www.zeitung.de"); empty for a page from a local file.
    QString site;
    QString message;
    // Prompt: the text the page proposes. Login: the user name of the attempt before.
    QString defaultText;
    // From the second dialog of a page on: the tick that keeps the page quiet until another page is shown.
    bool offerSilence = false;
    // Login only: the realm the site names, whether the password would travel unencrypted, whether the
    // login before was refused, and whether a proxy rather than the site asks.
    QString realm;
    bool unencrypted = false;
    bool refusedBefore = false;
    bool proxy = false;
};

struct PageDialogAnswer {
    // OK, Yes, Leave, Print or Log in; false for cancel and for a dialog closed by the program.
    bool accepted = false;
    // Prompt: the text entered. Login: the user name.
    QString text;
    QString password;
    bool silence = false;
};

using PageDialogReply = std::function<void(const PageDialogAnswer &answer)>;

// An open page dialog. Destroying it closes it without an answer.
class OpenPageDialog {
public:
    virtual ~OpenPageDialog() = default;
};
