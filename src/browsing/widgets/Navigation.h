// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's navigation: show, back, forward, reload, stop and restart, the browser's progress
// events, the page history they keep, and the command states each of them changes.

#include "browsing/PageHistory.h"
#include "commands/MainCommands.h"

#include <QString>

class DialUp;
class Shell;
class QWidget;
class WebBrowser;

// What the navigation needs of the main window: its commands, status line, address field and the few
// other controls that show, restart and the browser's events change.
class NavigationHost {
public:
    using Command = MainCommand;

    virtual ~NavigationHost() = default;
    // Enables or disables both controls of the command (tool button and menu item) at once.
    virtual void setCommandEnabled(Command command, bool enabled) = 0;
    // The status line (StatusBar1); an empty text empties it.
    virtual void setStatusText(const QString &text) = 0;
    // The hidden address field (Edit1); its change handler runs when the text changes.
    virtual QString addressText() const = 0;
    virtual void setAddressText(const QString &text) = 0;
    // Gives the keyboard focus to the browser's view.
    virtual void focusBrowser() = 0;
    // ConnectionOpenedFlag: a connection was asked for since the last hang-up or restart.
    virtual void setConnectionOpened(bool opened) = 0;
    // Restart: the link-list and e-mail-list buttons back to their closed look and hint.
    virtual void closeListButtons() = 0;
    // Restart: every node of the catalogue tree collapsed and the tree repainted.
    virtual void collapseCatalogue() = 0;
    // Panel1 without a chosen newspaper: "Keine Zeitung ausgewählt...".
    virtual void resetPathText() = 0;
};

class Navigation {
public:
    // Which control gave the command; the variants differ in the states they change.
    enum class ShowVariant { ToolButton, MenuItem, Tree };
    enum class RestartVariant { ToolButton, MenuItem };

    // The window is the owner of the dial-up service's own dialogs.
    Navigation(NavigationHost &host, QWidget *window, WebBrowser &browser, DialUp &dialUp, Shell &shell);

    void show(ShowVariant variant);
    void back();
    void forward();
    void reload();
    void stop();
    void restart(RestartVariant variant);

    void addressChanged();
    void beforeNavigate();
    void navigateComplete();
    void documentComplete(const QString &url);
    void foreignAddress(const QString &url);
    // The load ended without showing anything: the page on screen stays as it was.
    void navigateAbandoned();
    // The user cancelled a login of the page now loading: its completion says why the page is not shown.
    void loginCancelled();

    PageHistory history;

private:
    using Command = NavigationHost::Command;

    void setEnabled(Command command, bool enabled) { host_.setCommandEnabled(command, enabled); }
    void updateBackAndForward();
    void setPageToolsEnabled(bool enabled);

    NavigationHost &host_;
    QWidget *window_;
    WebBrowser &browser_;
    DialUp &dialUp_;
    Shell &shell_;
    // Stop was given and no new load has begun since: its completion leaves the status line empty.
    bool stopped_ = false;
    // The status text of the page on screen, given back when a load ends without replacing it.
    QString settledStatus_;
    // Why the page now loading will not be the one asked for; its completion shows this instead of success.
    QString notShownReason_;
};
