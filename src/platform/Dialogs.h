// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal messages to the user and the standard dialogs, in German.

#include "FileDownload.h"
#include "FindDialog.h"
#include "Login.h"
#include "PageDialog.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// One kind of file a file-open dialog offers: a label and its name patterns.
struct FileFilter {
    QString label;
    QStringList patterns;
};

// What a file-open dialog shows: its title, its filter entries (the first one chosen at the start) and the
// folder it starts in. It offers one file to choose.
struct OpenFileDialog {
    QString Title;
    QList<FileFilter> Filters;
    QString InitialDir;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An information message with an OK button. A "\n\r" pair in the text is one line break.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // A question with the information icon and the buttons Yes and No; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // The full path of the file the user chose, or an empty text when the dialog was cancelled.
    virtual QString executeOpen(QWidget *parent, const OpenFileDialog &dialog) = 0;
    // A save dialog starting at the proposed path; the chosen full path, or an empty text when cancelled. An
    // existing file is only chosen after the user agreed to replace it.
    virtual QString executeSave(QWidget *parent, const SaveFileDialog &dialog) = 0;
    // Asks for a user name and password; nothing when the user cancelled. The password is shown as dots.
    virtual std::optional<LoginCredentials> askLogin(QWidget *parent, const LoginDialog &dialog) = 0;
    // A find dialog belonging to the parent window, not yet shown.
    virtual std::unique_ptr<FindDialog> createFindDialog(QWidget *parent) = 0;
    // A dialog of the page in the browser view, over that view only, without waiting: reply gets the reader's
    // answer at most once, possibly before this returns. Destroying the handle closes the dialog unanswered.
    virtual std::unique_ptr<OpenPageDialog> openPageDialog(
        QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply)
        = 0;
};
