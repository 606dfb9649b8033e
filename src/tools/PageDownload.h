// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The download command: saves the page on screen into the offline store, in the folder named after the
// newspaper's tree path, by filling the browser's Save-As dialog with keystrokes.

#include "platform/UserFiles.h"

#include <QString>

class BrowserFocus;
class ChosenPaper;
class Clock;
class CommandStates;
class Messages;
class Keystrokes;
class QWidget;
class WebBrowser;

class PageDownload {
public:
    // The main window's parts the download reads and changes: the chosen paper's tree path names the folder.
    struct Roles {
        ChosenPaper &paper;
        BrowserFocus &focus;
        CommandStates &commands;
        Messages &messages;
    };

    // Only the tool button enables the offline commands afterwards.
    enum class Variant { ToolButton, MenuItem };

    // The store and the marker file are where the user's files live; the user's folder is made on first need.
    PageDownload(UserFiles userFiles, WebBrowser &browser, Keystrokes &keystrokes, Clock &clock, Roles roles);

    // Without the marker file "Lesar.lr2" the keys complete the dialog (automatic mode); with it the
    // dialog waits for the user. The dialog opens in the page folder; the working directory stays as it is. A
    // folder that cannot be made or entered stops the command before any key is sent; a failed Save-As stops
    // it before the browser gets the focus back; both throw. A store whose path cannot be typed as text
    // (a name that is no valid UTF-8) stops it before anything is made, with a message naming the cause.
    void download(Variant variant);

private:
    UserFiles userFiles_;
    WebBrowser &browser_;
    Keystrokes &keystrokes_;
    Clock &clock_;
    Roles roles_;
};
