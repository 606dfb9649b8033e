// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainCommands.h"

#include <array>

namespace {

using M = MainMenu;

const std::array<MainMenuSpec, 5> Menus = { {
    { M::Datei, "Datei1", "&Datei" },
    { M::Bearbeiten, "Bearbeiten1", "&Bearbeiten" },
    { M::Anzeige, "Anzeige1", "&Anzeige" },
    { M::Extras, "Extras1", "E&xtras" },
    { M::Hilfe, "Hilfe1", "&Hilfe" },
} };

// To add a command: add one row here and give TForm1 a public slot for each control, named after the control
// with "Click" appended (a menu item "zoomIn" runs zoomInClick()); give the command a MainCommand value only
// when other code enables or disables it. New commands are menu items with a shortcut and a Qt-style name;
// the tool bar keeps its layout. Rows stand in menu order; a tool button's place is its own.
//
// Shortcuts are the same on every desktop, so that the README can name them. Copying the page has none:
// Ctrl+C must stay the page's own copy of selected text.
//
// Ctrl and the plus key zoom in on a German keyboard; a US keyboard has plus above "=", so Ctrl+= zooms in
// too, and the keypad's plus and minus reach the same items.
const QKeyCombination ZoomInKeys[] = { Qt::CTRL | Qt::Key_Equal };

const CommandSpec Commands[] = {
    { MainCommand::Show, { "internet-news-reader", "SP_MediaPlay" },
        { .name = "SpeedButton3", .hint = "Anzeigen der ausgewählten Zeitung", .place = 0, .enabledInDesign = false },
        { .name = "AnzeigederSeite1", .menu = M::Datei, .caption = "&Anzeige der Seite" } },
    { MainCommand::Restart, { "go-home", "SP_DirHomeIcon" }, { .name = "SpeedButton5", .hint = "Neustart", .place = 5 },
        { .name = "Neustart1", .menu = M::Datei, .caption = "&Neustart" } },
    { MainCommand::OfflineReading, { "document-open", "SP_DialogOpenButton" },
        { .name = "SpeedButton8", .hint = "Die Offline-Seiten lesen...", .place = 6 },
        { .name = "Offlineseitenlesen1",
            .menu = M::Datei,
            .caption = "&Offlineseiten lesen",
            .shortcut = Qt::CTRL | Qt::Key_O } },
    { MainCommand::None, { "document-save-all", "SP_DialogSaveButton" }, {},
        { .name = "TitelseitenderAuswahlspeichern1",
            .menu = M::Datei,
            .caption = "&Titelseiten der Auswahl speichern",
            .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_S } },
    { MainCommand::Quit, { "system-log-out", "SP_DialogCloseButton" },
        { .name = "SpeedButton10", .hint = "Sofortige Programmbeendigung", .place = 17 },
        { .name = "Ende1",
            .menu = M::Datei,
            .caption = "&E n d e",
            .shortcut = Qt::CTRL | Qt::Key_Q,
            .separatorBefore = true } },

    { MainCommand::Download, { "document-save", "SP_DialogSaveButton" },
        { .name = "SpeedButton6",
            .hint = "Angezeigte Seite auf den PC herunterladen",
            .place = 7,
            .enabledInDesign = false },
        { .name = "Seitedownloaden1",
            .menu = M::Bearbeiten,
            .caption = "Seite &downloaden",
            .shortcut = Qt::CTRL | Qt::Key_S } },
    { MainCommand::Print, { "document-print", "SP_ComputerIcon" },
        { .name = "SpeedButton11",
            .hint = "Drucken der aktuell angezeigten Seite",
            .place = 9,
            .enabledInDesign = false },
        { .name = "Seitedrucken1",
            .menu = M::Bearbeiten,
            .caption = "Seite d&rucken",
            .shortcut = Qt::CTRL | Qt::Key_P } },
    { MainCommand::Copy, { "edit-copy", "SP_FileIcon" },
        { .name = "SpeedButton18",
            .hint = "angezeigte Webseite in die Zwischenablage kopieren...",
            .place = 8,
            .enabledInDesign = false },
        { .name = "Seitekopieren1", .menu = M::Bearbeiten, .caption = "Seite &kopieren" } },
    { MainCommand::SearchOnPage, { "edit-find", "SP_FileDialogContentsView" },
        { .name = "SpeedButton16",
            .hint = "Die aktuell angezeigte Seite durchsuchen...",
            .place = 12,
            .enabledInDesign = false },
        { .name = "SuchenaufderSeite1",
            .menu = M::Bearbeiten,
            .caption = "&Suchen auf der Seite",
            .shortcut = Qt::CTRL | Qt::Key_F,
            .enabledInDesign = false } },
    { MainCommand::OfflineSearch, { "system-search", "SP_FileDialogDetailedView" },
        { .name = "SpeedButton17", .hint = "In den Download-Seiten suchen...", .place = 13, .enabledInDesign = false },
        { .name = "SucheninDownloadseiten1", .menu = M::Bearbeiten, .caption = "S&uchen in Downloadseiten" } },

    { MainCommand::Show, { "internet-news-reader", "SP_MediaPlay" }, {},
        { .name = "AnzeigederSeite2", .menu = M::Anzeige, .caption = "Anzeige der &Seite" } },
    { MainCommand::Back, { "go-previous", "SP_ArrowBack" },
        { .name = "SpeedButton1", .hint = "eine Seite zurück", .place = 1, .enabledInDesign = false },
        { .name = "Zurck1Seite1",
            .menu = M::Anzeige,
            .caption = "&Zurück (1 Seite)",
            .shortcut = Qt::ALT | Qt::Key_Left,
            .enabledInDesign = false } },
    { MainCommand::Forward, { "go-next", "SP_ArrowForward" },
        { .name = "SpeedButton4", .hint = "eine Seite vor", .place = 2, .enabledInDesign = false },
        { .name = "Vor1Seite1",
            .menu = M::Anzeige,
            .caption = "&Vor (1 Seite)",
            .shortcut = Qt::ALT | Qt::Key_Right,
            .enabledInDesign = false } },
    { MainCommand::Stop, { "process-stop", "SP_BrowserStop" },
        { .name = "SpeedButton7", .hint = "Abbrechen des Anzeigevorgangs", .place = 3, .enabledInDesign = false },
        { .name = "AbbruchderAnzeige1",
            .menu = M::Anzeige,
            .caption = "&Abbruch der Anzeige",
            .shortcut = Qt::Key_Escape,
            .enabledInDesign = false } },
    { MainCommand::Reload, { "view-refresh", "SP_BrowserReload" },
        { .name = "SpeedButton2", .hint = "neu laden", .place = 4, .enabledInDesign = false },
        { .name = "Neuladen1",
            .menu = M::Anzeige,
            .caption = "Neu &laden",
            .shortcut = Qt::Key_F5,
            .enabledInDesign = false } },
    { MainCommand::Zoom, { "zoom-in", "SP_ArrowUp" }, {},
        { .name = "zoomIn",
            .menu = M::Anzeige,
            .caption = "V&ergrößern",
            .shortcut = Qt::CTRL | Qt::Key_Plus,
            .moreShortcuts = ZoomInKeys,
            .enabledInDesign = false,
            .separatorBefore = true } },
    { MainCommand::Zoom, { "zoom-out", "SP_ArrowDown" }, {},
        { .name = "zoomOut",
            .menu = M::Anzeige,
            .caption = "Ver&kleinern",
            .shortcut = Qt::CTRL | Qt::Key_Minus,
            .enabledInDesign = false } },
    { MainCommand::Zoom, { "zoom-original", "SP_TitleBarNormalButton" }, {},
        { .name = "zoomReset",
            .menu = M::Anzeige,
            .caption = "&Originalgröße",
            .shortcut = Qt::CTRL | Qt::Key_0,
            .enabledInDesign = false } },

    { MainCommand::LinkList, { "internet-web-browser", "SP_FileDialogListView" },
        { .name = "SpeedButton13",
            .hint = "Alle Links der aktuell angezeigten Seite anlisten...",
            .place = 10,
            .enabledInDesign = false },
        { .name = "AlleLinksderSeite1", .menu = M::Extras, .caption = "Alle &Links der Seite" } },
    { MainCommand::MailList, { "internet-mail", "SP_FileDialogInfoView" },
        { .name = "SpeedButton14",
            .hint = "Alle Emailadressen der aktuell angezeigten Seite anlisten...",
            .place = 11,
            .enabledInDesign = false },
        { .name = "AlleEmailadressenderSeite1", .menu = M::Extras, .caption = "Alle &Emailadressen der Seite" } },
    { MainCommand::SelectionEditor, { "x-office-address-book", "SP_FileDialogListView" },
        { .name = "SpeedButton12", .hint = "Zur Zeitungsauswahlliste...", .place = 14 },
        { .name = "Zeitungsauswahl1", .menu = M::Extras, .caption = "&Zeitungsauswahl" } },
    { MainCommand::HangUp, { "network-offline", "SP_DriveNetIcon" },
        { .name = "SpeedButton15", .hint = "Wenn vorhanden, wird die Online-Verbindung getrennt...", .place = 15 },
        { .name = "Onlineverbindungtrennen1", .menu = M::Extras, .caption = "Onlineverbindung &trennen" } },

    { MainCommand::Help, { "help-browser", "SP_DialogHelpButton" },
        { .name = "SpeedButton9", .hint = "Hilfe zum Programm...", .place = 16 },
        { .name = "Hilfe2", .menu = M::Hilfe, .caption = "&Hilfe", .shortcut = Qt::Key_F1 } },
    { MainCommand::About, { "help-about", "SP_MessageBoxInformation" }, {},
        { .name = "Programmautor1", .menu = M::Hilfe, .caption = "&Zum Programm..." } },
};

} // namespace

std::span<const MainMenuSpec> mainMenus()
{
    return Menus;
}

std::span<const CommandSpec> mainCommands()
{
    return Commands;
}

const char *menuCaption(MainMenu menu)
{
    for (const MainMenuSpec &entry : Menus) {
        if (entry.menu == menu)
            return entry.caption;
    }
    return "";
}
