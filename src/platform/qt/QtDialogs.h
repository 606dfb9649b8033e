// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes over QMessageBox, the file-open dialog over QFileDialog and the find dialog, all in German.

#include "platform/Dialogs.h"
#include "platform/QuitRequest.h"

#include <memory>

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(std::shared_ptr<QuitRequest> quitRequest);
    void showMessage(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    QString executeOpen(QWidget *parent, const OpenFileDialog &dialog) override;
    QString executeSave(QWidget *parent, const SaveFileDialog &dialog) override;
    std::optional<LoginCredentials> askLogin(QWidget *parent, const LoginDialog &dialog) override;
    std::unique_ptr<FindDialog> createFindDialog(QWidget *parent) override;
    // A panel over the browser view; the main window's menus, tool bar and keys stay usable.
    std::unique_ptr<OpenPageDialog> openPageDialog(
        QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply) override;

private:
    std::shared_ptr<QuitRequest> quitRequest_;
};
