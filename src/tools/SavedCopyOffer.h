// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a paper could not be shown for want of a connection and the offline store holds copies of it: the
// reader is asked whether to open the newest one, named by its day, and Yes opens it as offline reading opens
// a page. Nothing opens unasked; No leaves everything as it was.

#include <filesystem>

class BrowserFocus;
class Dialogs;
class QString;
class QWidget;
class Session;
class WebBrowser;

class SavedCopyOffer {
public:
    // The main window's parts the offer uses.
    struct Roles {
        Session &session;
        BrowserFocus &focus;
    };

    // The window owns the question.
    SavedCopyOffer(Roles roles, QWidget *window, WebBrowser &browser, Dialogs &dialogs);

    // The paper with this tree path was not reached: its folder of the store is read now, and the question
    // comes only when it holds a copy.
    void paperNotReached(const QString &pathText);

private:
    Roles roles_;
    QWidget *window_;
    WebBrowser &browser_;
    Dialogs &dialogs_;
};
