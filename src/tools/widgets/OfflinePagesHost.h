// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What offline reading and the offline search need of the main window.

#include "commands/MainCommands.h"
#include "tools/FileList.h"

#include <QString>

#include <filesystem>
#include <functional>

class FindDialog;
class QWidget;

class OfflinePagesHost {
public:
    virtual ~OfflinePagesHost() = default;
    // Runs a handler body; an exception that escapes it ends the handler and reaches the main window's handler.
    virtual void guard(const std::function<void()> &body) = 0;
    // The offline store where the user's files live, formed anew.
    virtual std::filesystem::path offlineStore() = 0;
    // ConnectionOpenedFlag: a connection was asked for since the last hang-up or restart.
    virtual void setConnectionOpened(bool opened) = 0;
    // Keyboard focus to the browser.
    virtual void focusBrowser() = 0;
    // An information message with an OK button, owned by the given window (the main window when null).
    virtual void showMessage(QWidget *owner, const QString &text) = 0;
    // The bottom panel's text (Panel1).
    virtual void setPathText(const QString &text) = 0;
    // The status line's text, drawn at once: a long search keeps the event loop waiting.
    virtual void showProgress(const QString &text) = 0;
    // The main window: owner of the dialogs, and the window the result list is centred on.
    virtual QWidget *mainWindow() = 0;
    // The offline search's command: its tool button raised while results are shown or opened, with the hint
    // that says what a click does next.
    virtual void setCommandLook(MainCommand command, bool raised, const QString &hint) = 0;
    // The find dialog (FindDialog1) that takes the offline search's text.
    virtual FindDialog &findDialog() = 0;
    // The offline search's file paths (ListBox5); after a search, the paths of the hits.
    virtual PathList &searchFiles() = 0;
};
