// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandChapter.h"

#include "commands/MainCommands.h"
#include "commands/widgets/CommandIcon.h"

#include <QKeySequence>
#include <QStringList>

namespace {

QString plain(const char *caption)
{
    return QString::fromUtf8(caption).remove(u'&');
}

QString controlName(const CommandSpec &command)
{
    return QString::fromLatin1(command.item.name ? command.item.name : command.button.name);
}

// The item's keys, the menu's first; further keys for other keyboards after it.
QString keysOf(const MenuItemSpec &item)
{
    if (!item.hasShortcut())
        return QStringLiteral("&ndash;");
    QStringList keys { shortcutText(item.shortcut) };
    for (const QKeyCombination key : item.moreShortcuts)
        keys << shortcutText(key);
    return keys.join(QStringLiteral(" oder "));
}

QString commandRow(const CommandSpec &command)
{
    const QString name = controlName(command);
    const QString picture = command.button.name
        ? QStringLiteral("<img src=\"bild:%1\" width=\"22\" height=\"22\">").arg(name)
        : QString();
    const QString menuPath = command.item.name
        ? QStringLiteral("%1 &rarr; %2").arg(plain(menuCaption(command.item.menu)), plain(command.item.caption))
        : QStringLiteral("&ndash;");
    const QString hint
        = command.button.name ? QString::fromUtf8(command.button.hint).toHtmlEscaped() : QStringLiteral("&ndash;");
    const QString keys = command.item.name ? keysOf(command.item) : QStringLiteral("&ndash;");
    QString explanation = commandExplanation(name);
    if (explanation.isEmpty())
        explanation = QStringLiteral("<i>(noch nicht beschrieben)</i>");
    return QStringLiteral("<tr><td align=\"center\">%1</td><td><b>%2</b></td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
        .arg(picture, menuPath, hint, keys, explanation);
}

} // namespace

QString shortcutText(QKeyCombination key)
{
    QString text = QKeySequence(key).toString(QKeySequence::PortableText);
    const std::pair<const char *, const char *> german[] = {
        { "Ctrl+", "Strg+" },
        { "Shift+", "Umschalt+" },
        { "Left", "Pfeil links" },
        { "Right", "Pfeil rechts" },
        { "Up", "Pfeil hoch" },
        { "Down", "Pfeil runter" },
        { "PgUp", "Bild hoch" },
        { "PgDown", "Bild runter" },
        { "Del", "Entf" },
        { "Ins", "Einfg" },
    };
    for (const auto &[english, germanName] : german)
        text.replace(QString::fromLatin1(english), QString::fromUtf8(germanName));
    return text;
}

HandbookChapter commandChapter(std::map<QString, QIcon> &pictures)
{
    QString html = QStringLiteral(
        "<h1>Alle Befehle</h1>\n<p>Jeder Befehl des Hauptfensters steht im Menü und meist auch als Knopf in der "
        "Werkzeugleiste; der Hinweis des Knopfs erscheint, wenn die Maus darauf ruht. Befehle, die gerade nicht "
        "möglich sind, erscheinen grau. Jedes Menü öffnet sich auch mit Alt und seinem unterstrichenen "
        "Buchstaben.</p>\n");
    for (const MainMenuSpec &menu : mainMenus()) {
        html += QStringLiteral("<h2>Menü %1</h2>\n<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" "
                               "width=\"100%\">\n<tr><th>Knopf</th><th>Menü &rarr; Befehl</th><th>Hinweis des "
                               "Knopfs</th><th>Taste</th><th>Was er tut</th></tr>\n")
                    .arg(plain(menu.caption));
        for (const CommandSpec &command : mainCommands()) {
            if (!command.item.name || command.item.menu != menu.menu)
                continue;
            html += commandRow(command);
            if (command.button.name)
                pictures[controlName(command)] = commandIcon(command.picture);
        }
        html += QStringLiteral("</table>\n");
    }
    QString buttonsOnly;
    for (const CommandSpec &command : mainCommands()) {
        if (command.item.name || !command.button.name)
            continue;
        buttonsOnly += commandRow(command);
        pictures[controlName(command)] = commandIcon(command.picture);
    }
    if (!buttonsOnly.isEmpty())
        html += QStringLiteral("<h2>Nur in der Werkzeugleiste</h2>\n<table border=\"1\" cellpadding=\"4\" "
                               "cellspacing=\"0\" width=\"100%\">\n")
            + buttonsOnly + QStringLiteral("</table>\n");
    return { QStringLiteral("befehle"), QStringLiteral("Alle Befehle"), html };
}
