// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls the command table makes, under their given names: the main menu's menus and the tool buttons
// and menu items that other code reaches by name. A row of the table names the member its control goes into;
// commands added later need none.

class QAction;
class QMenu;
class QToolButton;

struct MainControls {
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr,
                *SpeedButton13 = nullptr, *SpeedButton14 = nullptr, *SpeedButton15 = nullptr, *SpeedButton16 = nullptr,
                *SpeedButton17 = nullptr, *SpeedButton18 = nullptr;
    QMenu *Datei1 = nullptr, *Bearbeiten1 = nullptr, *Anzeige1 = nullptr, *Extras1 = nullptr, *Hilfe1 = nullptr;
    QAction *AnzeigederSeite1 = nullptr, *Neustart1 = nullptr, *Offlineseitenlesen1 = nullptr, *Ende1 = nullptr;
    QAction *Seitedownloaden1 = nullptr, *Seitedrucken1 = nullptr, *Seitekopieren1 = nullptr,
            *SuchenaufderSeite1 = nullptr, *SucheninDownloadseiten1 = nullptr;
    QAction *AnzeigederSeite2 = nullptr, *Zurck1Seite1 = nullptr, *Vor1Seite1 = nullptr, *AbbruchderAnzeige1 = nullptr,
            *Neuladen1 = nullptr;
    QAction *AlleLinksderSeite1 = nullptr, *AlleEmailadressenderSeite1 = nullptr, *Zeitungsauswahl1 = nullptr,
            *Onlineverbindungtrennen1 = nullptr;
    QAction *Hilfe2 = nullptr, *Programmautor1 = nullptr;
};
