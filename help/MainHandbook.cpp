// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainHandbook.h"

#include "CommandChapter.h"
#include "UserFilesFolder.h"

#include <QApplication>
#include <QStyle>

namespace {

// A chapter of the resources; %BENUTZERORDNER% in it names the folder of the user's files on this computer.
HandbookChapter chapter(const char *anchor, const char *file)
{
    HandbookChapter loaded
        = chapterFromResource(QString::fromLatin1(anchor), QStringLiteral(":/") + QString::fromLatin1(file));
    loaded.html.replace(QStringLiteral("%BENUTZERORDNER%"), QStringLiteral("<tt>%1</tt>").arg(userFilesFolderHtml()));
    return loaded;
}

struct EditorButton {
    const char *hint;
    const char *themeIcon;
    QStyle::StandardPixmap fallback;
    const char *explanation;
};

// The selection editor's tool bar, left to right.
const EditorButton EditorButtons[] = {
    { "Aktuelle Markierungen speichern...", "document-save", QStyle::SP_DialogSaveButton,
        "Speichert die angehakten Zeitungen als persönlichen Katalog. Ist nichts angehakt, wird nichts gespeichert; "
        "eine vorhandene Auswahl wird erst nach Ihrer Zustimmung ersetzt." },
    { "Alle markieren / demarkieren ...", "edit-select-all", QStyle::SP_DialogApplyButton,
        "Kehrt alle Haken um: Angehakte Zeitungen verlieren ihn, alle anderen bekommen ihn." },
    { "Alle Demarkieren...", "edit-clear", QStyle::SP_DialogResetButton, "Entfernt alle Haken." },
    { "Persönliche Datei löschen!", "edit-delete", QStyle::SP_TrashIcon,
        "Löscht nach einer Rückfrage Ihre persönliche Auswahl; der Baum zeigt wieder den ganzen Katalog. Ohne "
        "persönliche Auswahl ist der Knopf grau." },
    { "Hilfetextanzeige...", "help-browser", QStyle::SP_DialogHelpButton, "Öffnet diese Hilfe." },
    { "Schließen dieses Fensters!", "window-close", QStyle::SP_DialogCloseButton,
        "Schließt das Fenster; nicht gespeicherte Haken gehen verloren." },
};

HandbookChapter editorButtons(std::map<QString, QIcon> &pictures)
{
    QString html = QStringLiteral(
        "<h1>Die Knöpfe</h1>\n<p>Die Werkzeugleiste des Fensters hat sechs Knöpfe; ihr Hinweis erscheint, wenn "
        "die Maus darauf ruht.</p>\n<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"100%\">\n"
        "<tr><th>Knopf</th><th>Hinweis</th><th>Was er tut</th></tr>\n");
    int number = 0;
    for (const EditorButton &button : EditorButtons) {
        const QString name = QStringLiteral("SpeedButton%1").arg(++number);
        pictures[name] = QIcon::fromTheme(
            QString::fromLatin1(button.themeIcon), QApplication::style()->standardIcon(button.fallback));
        html += QStringLiteral("<tr><td align=\"center\"><img src=\"bild:%1\" width=\"22\" height=\"22\"></td>"
                               "<td><b>%2</b></td><td>%3</td></tr>\n")
                    .arg(name, QString::fromUtf8(button.hint), QString::fromUtf8(button.explanation));
    }
    return { QStringLiteral("knoepfe"), QStringLiteral("Die Knöpfe"), html + QStringLiteral("</table>\n") };
}

} // namespace

Handbook mainHandbook()
{
    Handbook handbook;
    handbook.caption = QStringLiteral("Lesarium 1.5 - Hilfe");
    handbook.chapters = {
        chapter("ueberblick", "handbuch/01-ueberblick.html"),
        chapter("katalog", "handbuch/02-katalog.html"),
        chapter("anzeigen", "handbuch/03-anzeigen.html"),
        commandChapter(handbook.pictures),
        chapter("offline", "handbuch/05-offline.html"),
        chapter("archiv", "handbuch/12-archiv.html"),
        chapter("listen", "handbuch/06-listen.html"),
        chapter("seite", "handbuch/07-seite.html"),
        chapter("auswahl", "handbuch/08-auswahl.html"),
        chapter("ende", "handbuch/09-ende.html"),
        chapter("status", "handbuch/10-status.html"),
        chapter("probleme", "handbuch/11-probleme.html"),
    };
    return handbook;
}

Handbook selectionHandbook()
{
    Handbook handbook;
    handbook.caption = QStringLiteral("Lesarium 1.5 - Hilfe zur Zeitungsauswahl");
    handbook.chapters = {
        chapter("auswahl", "auswahl/01-auswahl.html"),
        editorButtons(handbook.pictures),
        chapter("datei", "auswahl/03-datei.html"),
    };
    return handbook;
}
