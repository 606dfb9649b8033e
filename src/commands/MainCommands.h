// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands as data: each tool button and menu item with its name, texts, picture, place and
// shortcut. The main window makes its tool bar, menus and shortcuts from this table; the handbook lists the
// commands from it. Qt Core only, so that any program can link it.

#include "MainControls.h"
#include "MainHandlers.h"

#include <QKeyCombination>

#include <span>

// A command whose controls other code switches on and off, together. Commands that are always enabled may
// stay None.
enum class MainCommand {
    None,
    Show,
    Restart,
    OfflineReading,
    Quit,
    Download,
    Print,
    Copy,
    SearchOnPage,
    OfflineSearch,
    Back,
    Forward,
    Stop,
    Reload,
    LinkList,
    MailList,
    SelectionEditor,
    HangUp,
    Help,
    About,
    // "Vergrößern", "Verkleinern" and "Originalgröße" together.
    Zoom,
};

// The main menu's menus, left to right.
enum class MainMenu { Datei, Bearbeiten, Anzeige, Extras, Hilfe };

struct MainMenuSpec {
    MainMenu menu;
    const char *name;
    QMenu *MainControls::*control;
    const char *caption; // UTF-8, with the "&" of its access key
};

// A picture of the desktop's icon theme, and the name of the Qt style's standard picture (a key of
// QStyle::StandardPixmap, such as "SP_MediaPlay") where the theme lacks it.
struct CommandPicture {
    const char *themeName;
    const char *fallback;
};

// A tool button; no name: the command has none. The tool bar keeps its layout: `place` counts the buttons
// from the left.
struct ToolButtonSpec {
    const char *name = nullptr;
    // The member the button goes into, where other code reaches it by name.
    QToolButton *MainControls::*control = nullptr;
    MainHandler handler = nullptr;
    const char *hint = nullptr; // UTF-8; the tool tip
    int place = -1;
    bool enabledInDesign = true;
};

// A menu item; no name: the command has none. Items stand in their menu in the order of the table.
struct MenuItemSpec {
    const char *name = nullptr;
    // The member the item goes into, where other code reaches it by name.
    QAction *MainControls::*control = nullptr;
    MainHandler handler = nullptr;
    MainMenu menu = MainMenu::Datei;
    const char *caption = nullptr; // UTF-8, with the "&" of its access key
    QKeyCombination shortcut = Qt::Key_unknown; // Qt::Key_unknown: none
    // Further keys for the same item, for other keyboards; the menu shows only the first shortcut.
    std::span<const QKeyCombination> moreShortcuts = {};
    bool enabledInDesign = true;
    bool separatorBefore = false;

    bool hasShortcut() const { return shortcut.key() != Qt::Key_unknown; }
};

// One row: a command's tool button and menu item, either of which may be missing. A command with two menu
// items has a second row with the same MainCommand and no tool button.
struct CommandSpec {
    MainCommand command;
    CommandPicture picture;
    ToolButtonSpec button;
    MenuItemSpec item;
};

std::span<const MainMenuSpec> mainMenus();
std::span<const CommandSpec> mainCommands();
// The caption of a menu of mainMenus().
const char *menuCaption(MainMenu menu);
