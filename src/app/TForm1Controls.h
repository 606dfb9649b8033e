// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls under their given names, filled in when the window is built; the command table's
// controls go into the members its rows name.

#include "commands/MainControls.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QWidget;
class Splitter;

struct TForm1Controls : MainControls {
    QWidget *Panel2 = nullptr; // tool bar
    QWidget *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr;
    QLineEdit *Edit1 = nullptr; // on the tool bar, never visible

    QMenuBar *MainMenu1 = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    Splitter *Splitter1 = nullptr;
    QWidget *WebBrowser1View = nullptr; // the browser's widget
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Panel1 = nullptr;
};
