// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command that saves front pages needs of the main window.

#include <QString>

#include <filesystem>

class QWidget;

class FrontPagesHost {
public:
    virtual ~FrontPagesHost() = default;
    virtual std::filesystem::path offlineStore() = 0;
    // ConnectionOpenedFlag: a connection was asked for.
    virtual void setConnectionOpened(bool opened) = 0;
    // Enables offline reading and offline search (tool buttons and menu items).
    virtual void enableOfflineCommands() = 0;
    // An information message with an OK button, over the owner window.
    virtual void showMessage(QWidget *owner, const QString &text) = 0;
};
