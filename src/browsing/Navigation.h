// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's navigation: show, back, forward, reload, stop and restart, the browser's progress
// events, the page history they keep, and the command states each of them changes.

#include "browsing/PageHistory.h"
#include "roles/CommandStates.h"

#include <QString>

class BrowserFocus;
class ChosenPaper;
class DialUp;
class Session;
class Shell;
class StatusLine;
class QWidget;
class WebBrowser;

// What only the main window's own controls do for the navigation.
class NavigationHost {
public:
    virtual ~NavigationHost() = default;
    // Restart: the link-list and e-mail-list buttons back to their closed look and hint.
    virtual void closeListButtons() = 0;
    // Restart: every node of the catalogue tree collapsed and the tree repainted.
    virtual void collapseCatalogue() = 0;
    // The paper the show command asked for, by its tree path, could not be loaded for want of a connection.
    virtual void paperNotReached(const QString &pathText) = 0;
};

class Navigation {
public:
    // Which control gave the command; the variants differ in the states they change.
    enum class ShowVariant { ToolButton, MenuItem, Tree };
    enum class RestartVariant { ToolButton, MenuItem };

    // The main window's parts the navigation changes.
    struct Roles {
        CommandStates &commands;
        StatusLine &status;
        ChosenPaper &paper;
        BrowserFocus &focus;
        Session &session;
        NavigationHost &window;
    };

    // The window is the owner of the dial-up service's own dialogs.
    Navigation(Roles roles, QWidget *window, WebBrowser &browser, DialUp &dialUp, Shell &shell);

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
    using Command = MainCommand;

    void setEnabled(Command command, bool enabled) { roles_.commands.setCommandEnabled(command, enabled); }
    void updateBackAndForward();
    void setPageToolsEnabled(bool enabled);

    Roles roles_;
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
    // The tree path of the paper last shown, while its load has not completed and no other move replaced it.
    QString shownPaper_;
    bool awaitingPaper_ = false;
};
