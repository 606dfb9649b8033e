// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the link and address lists need of the main window.

#include "commands/MainCommands.h"

#include <QString>

#include <functional>

class QWidget;

class PageListHost {
public:
    virtual ~PageListHost() = default;
    // Keyboard focus to the browser view.
    virtual void focusBrowser() = 0;
    // The command's tool button: raised while its list is open or being read, with the hint that says what a
    // click does next.
    virtual void setCommandLook(MainCommand command, bool raised, const QString &hint) = 0;
    // An information message with an OK button, owned by the given window (the main window when null), so
    // that it shows above a list window that stays on top.
    virtual void showMessage(QWidget *owner, const QString &text) = 0;
    // Runs a step that did not start in a handler of the main window (a late answer of the browser, a list's
    // own handler) inside the main window's guard, so that a failure reaches its exception handler.
    virtual void guard(const std::function<void()> &body) = 0;
};
