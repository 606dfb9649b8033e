// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The offline search as the user drives it: the tool button's three states, the find dialog, the search
// over the offline store with its progress in the status line, and the result window's lines.

#include "TForm8.h"
#include "tools/FileList.h"

#include <QString>

class BrowserFocus;
class ChosenPaper;
class CommandStates;
class Dialogs;
class FindDialog;
class HandlerGuard;
class Messages;
class QWidget;
class Session;
class StatusLine;
class WebBrowser;

class OfflineSearch : private ResultListHost {
public:
    // The main window's parts the search uses.
    struct Roles {
        Session &session;
        CommandStates &commands;
        StatusLine &status;
        Messages &messages;
        BrowserFocus &focus;
        ChosenPaper &paper;
        HandlerGuard &guard;
    };

    // The find dialog asks for the text; the files found go into the list (ListBox5). The window is the one
    // the result window is centred on.
    OfflineSearch(Roles roles, QWidget *window, WebBrowser &browser, FindDialog &findDialog, PathList &files);

    // The window holding ListBox4; the search needs one before it can show results.
    void setResultWindow(TForm8 *form);

    // SpeedButton17Click and SucheninDownloadseiten1Click: shows the results again, closes them, or opens
    // the find dialog.
    void toggle();
    // FindDialog1Find: searches every file below the offline store for the dialog's text.
    void find();

private:
    void setLook(bool raised, const QString &hint);
    void showResults(const QString &hint);
    void closeResults();
    void clearLists();
    void fillResultLines();

    // ResultListHost
    QString resultPath(int index) const override;
    void openResult(int index) override;

    Roles roles_;
    QWidget *window_;
    WebBrowser &browser_;
    FindDialog &findDialog_;
    PathList &files_;
    // The tool button's hint as last set: it says which state the search is in.
    QString hint_;
    TForm8 *Form8_ = nullptr;
};
