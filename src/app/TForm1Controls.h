// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls under their given names, filled in when the window is built. Commands added
// later need no member here: the window reaches them through the command table.

class QAction;
class QObject;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QWidget;
class Splitter;

struct TForm1Controls {
    QWidget *Panel2 = nullptr; // tool bar
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr,
                *SpeedButton13 = nullptr, *SpeedButton14 = nullptr, *SpeedButton15 = nullptr, *SpeedButton16 = nullptr,
                *SpeedButton17 = nullptr, *SpeedButton18 = nullptr;
    QWidget *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr;
    QLineEdit *Edit1 = nullptr; // on the tool bar, never visible

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Datei1 = nullptr, *Bearbeiten1 = nullptr, *Anzeige1 = nullptr, *Extras1 = nullptr, *Hilfe1 = nullptr;
    QAction *AnzeigederSeite1 = nullptr, *Neustart1 = nullptr, *Offlineseitenlesen1 = nullptr, *Ende1 = nullptr;
    QAction *Seitedownloaden1 = nullptr, *Seitedrucken1 = nullptr, *Seitekopieren1 = nullptr,
            *SuchenaufderSeite1 = nullptr, *SucheninDownloadseiten1 = nullptr;
    QAction *AnzeigederSeite2 = nullptr, *Zurck1Seite1 = nullptr, *Vor1Seite1 = nullptr, *AbbruchderAnzeige1 = nullptr,
            *Neuladen1 = nullptr;
    QAction *AlleLinksderSeite1 = nullptr, *AlleEmailadressenderSeite1 = nullptr, *Zeitungsauswahl1 = nullptr,
            *Onlineverbindungtrennen1 = nullptr;
    QAction *Hilfe2 = nullptr, *Programmautor1 = nullptr;

    QTreeWidget *TreeView1 = nullptr;
    Splitter *Splitter1 = nullptr;
    QWidget *WebBrowser1View = nullptr; // the browser's widget
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Panel1 = nullptr;

    // Takes the command controls and menus, made from the command table, from among the window's children.
    void findCommandControls(const QObject &window);
};
