// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings the questions of the browser's page to the reader by the rule of PageDialogRule: the tick offered
// from the page's second dialog on, and a silenced page answered at once, without a dialog.

#include "browsing/PageDialogRule.h"

#include <memory>

class Dialogs;
class WebBrowser;

class PageDialogs {
public:
    // The window owns the dialogs and the browser.
    PageDialogs(Dialogs &dialogs, const WebBrowser &browser);

    // The dialog over the browser's view, or the answer at once for a silenced page. reply gets the reader's
    // answer; a dialog closed unanswered gives none and does not count.
    std::unique_ptr<OpenPageDialog> ask(const PageDialogRequest &request, PageDialogReply reply);
    // The browser shows another document: it may ask again.
    void newPage() { rule_.newPage(); }

private:
    Dialogs &dialogs_;
    const WebBrowser &browser_;
    PageDialogRule rule_;
};
