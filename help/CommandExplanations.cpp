// SPDX-License-Identifier: GPL-3.0-or-later
// What each command of the main window does, in the handbook's words, by the name of its menu item.

#include "CommandChapter.h"

#include <QHash>

QString commandExplanation(const QString &controlName)
{
    static const QHash<QString, QString> explanations = {
        { QStringLiteral("AnzeigederSeite1"),
            QStringLiteral("Zeigt die im Katalog gewählte Zeitung (oder die zuletzt geladene Seite noch einmal) an. "
                           "Vorher wird eine Wählverbindung aufgebaut, wo eine eingerichtet ist.") },
        { QStringLiteral("AnzeigederSeite2"),
            QStringLiteral("Dasselbe wie <i>Datei &rarr; Anzeige der Seite</i>, aus dem Menü <i>Anzeige</i>.") },
        { QStringLiteral("Neustart1"),
            QStringLiteral("Klappt den Katalog zusammen und beginnt eine neue Auswahl; die Seite bleibt stehen. "
                           "Der Knopf bietet danach die Anzeige der zuletzt gezeigten Adresse wieder an.") },
        { QStringLiteral("Offlineseitenlesen1"),
            QStringLiteral("Öffnet eine gespeicherte Seite oder PDF-Ausgabe aus dem Offline-Speicher, ohne "
                           "Verbindung.") },
        { QStringLiteral("archive"),
            QStringLiteral("Öffnet das Fenster „Lesarium - Archiv“: alle Zeitungen mit gespeicherten Kopien, je "
                           "Zeitung ihre Kopien nach Tagen und ein Monatskalender. Eine Kopie öffnet sich offline, "
                           "ohne Verbindung.") },
        { QStringLiteral("TitelseitenderAuswahlspeichern1"),
            QStringLiteral("Speichert die Titelseiten aller Zeitungen der persönlichen Auswahl (ohne Auswahl: "
                           "aller Zeitungen unter dem gewählten Land, der Gruppe oder dem Titel) in den "
                           "Offline-Speicher, mehrere zugleich und ohne Speichern-Dialog. Ein Fenster zeigt den "
                           "Fortschritt; „Abbrechen“ hält alles an, am Ende nennt eine Übersicht jede Zeitung.") },
        { QStringLiteral("Ende1"),
            QStringLiteral("Beendet das Programm; nach einer Anzeige in dieser Sitzung fragt es, ob die "
                           "Internetverbindung getrennt werden soll.") },
        { QStringLiteral("Seitedownloaden1"),
            QStringLiteral("Speichert die angezeigte Seite samt Bildern im Offline-Speicher, im Ordner der "
                           "Zeitung; eine PDF-Ausgabe als die PDF-Datei selbst.") },
        { QStringLiteral("Seitedrucken1"),
            QStringLiteral("Druckt die Seite ohne Rückfrage auf dem Standarddrucker, im Papierformat des Druckers; "
                           "der Text bleibt Text.") },
        { QStringLiteral("Seitekopieren1"),
            QStringLiteral("Legt ein Bild des Browserbereichs in die Zwischenablage.") },
        { QStringLiteral("SuchenaufderSeite1"),
            QStringLiteral("Öffnet den Dialog „Suchen auf der Seite“ für die angezeigte Seite.") },
        { QStringLiteral("SucheninDownloadseiten1"),
            QStringLiteral("Durchsucht alle gespeicherten Seiten nach einem Text; noch einmal geklickt, schließt "
                           "oder zeigt der Knopf die Trefferliste.") },
        { QStringLiteral("Zurck1Seite1"), QStringLiteral("Geht eine Seite zurück.") },
        { QStringLiteral("Vor1Seite1"), QStringLiteral("Geht eine Seite vor, nachdem Sie zurückgegangen sind.") },
        { QStringLiteral("AbbruchderAnzeige1"), QStringLiteral("Hält das Laden der Seite an.") },
        { QStringLiteral("Neuladen1"), QStringLiteral("Lädt die angezeigte Seite neu.") },
        { QStringLiteral("zoomIn"),
            QStringLiteral("Zeigt die Seite eine Stufe größer, bis 500 %. Das Programm merkt sich die Größe für "
                           "die Website und zeigt jede ihrer Seiten so, auch beim nächsten Start. Die Plus-Taste "
                           "des Ziffernblocks und Strg mit dem Mausrad nach vorn tun dasselbe.") },
        { QStringLiteral("zoomOut"),
            QStringLiteral("Zeigt die Seite eine Stufe kleiner, bis 25 %, und merkt sich das für die Website. Die "
                           "Minus-Taste des Ziffernblocks und Strg mit dem Mausrad zurück tun dasselbe.") },
        { QStringLiteral("zoomReset"),
            QStringLiteral("Zeigt die Seite wieder in ihrer eigenen Größe (100 %); die gemerkte Größe der Website "
                           "wird vergessen.") },
        { QStringLiteral("AlleLinksderSeite1"),
            QStringLiteral("Öffnet oder schließt die Liste aller Web-Adressen der Seite.") },
        { QStringLiteral("AlleEmailadressenderSeite1"),
            QStringLiteral("Öffnet oder schließt die Liste aller E-Mail-Adressen der Seite.") },
        { QStringLiteral("Zeitungsauswahl1"),
            QStringLiteral("Öffnet das Fenster für Ihre persönliche Zeitungsauswahl.") },
        { QStringLiteral("Onlineverbindungtrennen1"),
            QStringLiteral("Trennt eine Wählverbindung, die das Programm aufgebaut hat; ohne eine solche geschieht "
                           "nichts.") },
        { QStringLiteral("Hilfe2"), QStringLiteral("Öffnet dieses Handbuch.") },
        { QStringLiteral("Programmautor1"),
            QStringLiteral("Zeigt, wer das Programm macht, mit Knöpfen zur Homepage, zur Produktseite und für eine "
                           "E-Mail an den Autor.") },
    };
    return explanations.value(controlName);
}
