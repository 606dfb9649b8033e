// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a page asks the reader (a message, a question, a text, leaving it, printing it) and the reader's
// answer. The dialog belongs to the page: it covers the page only, and the rest of the program stays usable
// while it is open.

#include <QString>

#include <functional>

struct PageDialogRequest {
    enum class Kind { Alert, Confirm, Prompt, LeavePage, Print };

    Kind kind = Kind::Alert;
    // The site that asks, as the reader knows it ("www.zeitung.de"); empty for a page from a local file.
    QString site;
    QString message;
    // Prompt: the text the page proposes.
    QString defaultText;
    // From the second dialog of a page on: the tick that keeps the page quiet until another page is shown.
    bool offerSilence = false;
};

struct PageDialogAnswer {
    // OK, Yes, Leave or Print; false for cancel and for a dialog closed by the program.
    bool accepted = false;
    // Prompt: the text entered.
    QString text;
    bool silence = false;

    // The answer to a question nobody hears, which a silenced page gets too: no to every question, no text, no
    // printing, but leaving allowed, so that no page keeps the reader on it.
    static PageDialogAnswer unheard(PageDialogRequest::Kind kind)
    {
        PageDialogAnswer answer;
        answer.accepted = kind == PageDialogRequest::Kind::LeavePage;
        return answer;
    }
};

using PageDialogReply = std::function<void(const PageDialogAnswer &answer)>;

// An open page dialog. Destroying it closes it without an answer.
class OpenPageDialog {
public:
    virtual ~OpenPageDialog() = default;
};
