// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's command handlers, one for each tool button and menu item of the command table, named
// after the control with "Click" appended. A row of the table names its handlers here, so that a row without
// a handler, a misspelt one, or a window that lacks one fails to build.

class MainHandlers {
public:
    virtual ~MainHandlers() = default;

    virtual void SpeedButton3Click() = 0;
    virtual void AnzeigederSeite1Click() = 0;
    virtual void SpeedButton5Click() = 0;
    virtual void Neustart1Click() = 0;
    virtual void SpeedButton8Click() = 0;
    virtual void Offlineseitenlesen1Click() = 0;
    virtual void archiveClick() = 0;
    virtual void TitelseitenderAuswahlspeichern1Click() = 0;
    virtual void SpeedButton10Click() = 0;
    virtual void Ende1Click() = 0;
    virtual void SpeedButton6Click() = 0;
    virtual void Seitedownloaden1Click() = 0;
    virtual void SpeedButton11Click() = 0;
    virtual void Seitedrucken1Click() = 0;
    virtual void SpeedButton18Click() = 0;
    virtual void Seitekopieren1Click() = 0;
    virtual void SpeedButton16Click() = 0;
    virtual void SuchenaufderSeite1Click() = 0;
    virtual void SpeedButton17Click() = 0;
    virtual void SucheninDownloadseiten1Click() = 0;
    virtual void AnzeigederSeite2Click() = 0;
    virtual void SpeedButton1Click() = 0;
    virtual void Zurck1Seite1Click() = 0;
    virtual void SpeedButton4Click() = 0;
    virtual void Vor1Seite1Click() = 0;
    virtual void SpeedButton7Click() = 0;
    virtual void AbbruchderAnzeige1Click() = 0;
    virtual void SpeedButton2Click() = 0;
    virtual void Neuladen1Click() = 0;
    virtual void zoomInClick() = 0;
    virtual void zoomOutClick() = 0;
    virtual void zoomResetClick() = 0;
    virtual void SpeedButton13Click() = 0;
    virtual void AlleLinksderSeite1Click() = 0;
    virtual void SpeedButton14Click() = 0;
    virtual void AlleEmailadressenderSeite1Click() = 0;
    virtual void SpeedButton12Click() = 0;
    virtual void Zeitungsauswahl1Click() = 0;
    virtual void SpeedButton15Click() = 0;
    virtual void Onlineverbindungtrennen1Click() = 0;
    virtual void SpeedButton9Click() = 0;
    virtual void Hilfe2Click() = 0;
    virtual void Programmautor1Click() = 0;
};

// A handler as a row of the command table names it.
using MainHandler = void (MainHandlers::*)();
