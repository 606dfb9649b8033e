// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1Controls.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <stdexcept>

namespace {

template <typename Control> void find(const QObject &window, Control *&member, const char *name)
{
    member = window.findChild<Control *>(QString::fromLatin1(name));
    if (!member)
        throw std::logic_error(std::string("the command table made no control ") + name);
}

} // namespace

void TForm1Controls::findCommandControls(const QObject &w)
{
    find(w, SpeedButton1, "SpeedButton1");
    find(w, SpeedButton2, "SpeedButton2");
    find(w, SpeedButton3, "SpeedButton3");
    find(w, SpeedButton4, "SpeedButton4");
    find(w, SpeedButton5, "SpeedButton5");
    find(w, SpeedButton6, "SpeedButton6");
    find(w, SpeedButton7, "SpeedButton7");
    find(w, SpeedButton8, "SpeedButton8");
    find(w, SpeedButton9, "SpeedButton9");
    find(w, SpeedButton10, "SpeedButton10");
    find(w, SpeedButton11, "SpeedButton11");
    find(w, SpeedButton12, "SpeedButton12");
    find(w, SpeedButton13, "SpeedButton13");
    find(w, SpeedButton14, "SpeedButton14");
    find(w, SpeedButton15, "SpeedButton15");
    find(w, SpeedButton16, "SpeedButton16");
    find(w, SpeedButton17, "SpeedButton17");
    find(w, SpeedButton18, "SpeedButton18");
    find(w, Datei1, "Datei1");
    find(w, Bearbeiten1, "Bearbeiten1");
    find(w, Anzeige1, "Anzeige1");
    find(w, Extras1, "Extras1");
    find(w, Hilfe1, "Hilfe1");
    find(w, AnzeigederSeite1, "AnzeigederSeite1");
    find(w, Neustart1, "Neustart1");
    find(w, Offlineseitenlesen1, "Offlineseitenlesen1");
    find(w, Ende1, "Ende1");
    find(w, Seitedownloaden1, "Seitedownloaden1");
    find(w, Seitedrucken1, "Seitedrucken1");
    find(w, Seitekopieren1, "Seitekopieren1");
    find(w, SuchenaufderSeite1, "SuchenaufderSeite1");
    find(w, SucheninDownloadseiten1, "SucheninDownloadseiten1");
    find(w, AnzeigederSeite2, "AnzeigederSeite2");
    find(w, Zurck1Seite1, "Zurck1Seite1");
    find(w, Vor1Seite1, "Vor1Seite1");
    find(w, AbbruchderAnzeige1, "AbbruchderAnzeige1");
    find(w, Neuladen1, "Neuladen1");
    find(w, AlleLinksderSeite1, "AlleLinksderSeite1");
    find(w, AlleEmailadressenderSeite1, "AlleEmailadressenderSeite1");
    find(w, Zeitungsauswahl1, "Zeitungsauswahl1");
    find(w, Onlineverbindungtrennen1, "Onlineverbindungtrennen1");
    find(w, Hilfe2, "Hilfe2");
    find(w, Programmautor1, "Programmautor1");
}
