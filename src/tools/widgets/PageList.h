// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the two page lists (web links or e-mail addresses): the command that opens and closes its window,
// the reading of the page's links, and opening an entry.
//
// The page's links are read without waiting: the command asks the browser and returns; the answer fills and
// shows the list later. While a read is under way the command's button already looks as for an open list;
// using the command again then drops the read and leaves the list closed. Only the answer to the latest
// read counts, and none arrives after this object is gone.

#include "commands/MainCommands.h"
#include "platform/WebBrowser.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BrowserFocus;
class CommandStates;
class HandlerGuard;
class Messages;
class PageListWindow;
class Shell;
class TForm5;
class TForm6;

class PageList {
public:
    // The main window's parts a list uses. The guard runs a step that did not start in a handler of the main
    // window (a late answer of the browser, a list's own handler), so that a failure reaches its exception
    // handler; messages show above a list window that stays on top.
    struct Roles {
        BrowserFocus &focus;
        CommandStates &commands;
        Messages &messages;
        HandlerGuard &guard;
    };

    // The list of web links in Form6; an opened link loads in the browser.
    static std::unique_ptr<PageList> forLinks(TForm6 &Form6, WebBrowser &browser, Roles roles);
    // The list of e-mail addresses in Form5; an opened entry goes to the desktop (mailto, http, https only).
    static std::unique_ptr<PageList> forAddresses(TForm5 &Form5, WebBrowser &browser, Shell &shell, Roles roles);

    struct Texts {
        QString openHint;
        QString closeHint;
        QString emptyMessage;
    };
    static Texts linkTexts();
    static Texts addressTexts();

    PageList(MainCommand command, Texts texts, std::function<bool(const QString &)> takes, PageListWindow &window,
        WebBrowser &browser, Roles roles);

    // The command: closes an open list; otherwise reads the page and opens the list when entries were found.
    void toggle();
    bool isOpen() const;
    bool isReading() const { return pendingRead_ != 0; }

    // What opening an entry does.
    std::function<void(const QString &entry)> openEntry;

private:
    void close();
    void startReading();
    void answered(int read, const std::optional<QStringList> &links);
    void showEntries(const std::optional<QStringList> &links);

    MainCommand command_;
    Texts texts_;
    std::function<bool(const QString &)> takes_;
    PageListWindow &window_;
    WebBrowser &browser_;
    Roles roles_;
    int lastRead_ = 0;
    // The read whose answer is awaited; 0 while none is.
    int pendingRead_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
