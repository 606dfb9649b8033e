// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandStateChecks.h"

#include <QAction>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>
#include <vector>

namespace {

// Turns the enabled state of a window's buttons and menu actions into one line of text that a test
// can compare with an expected line. Both lines are built by walking the same command table, so
// they agree in order and a plain string comparison is enough. Controls are looked up by object
// name below the given window.
struct Command {
    const char *name;
    std::vector<const char *> controls;
};

const std::vector<Command> &commands()
{
    static const std::vector<Command> list = {
        { "show", { "SpeedButton3", "AnzeigederSeite1", "AnzeigederSeite2" } },
        { "back", { "SpeedButton1", "Zurck1Seite1" } },
        { "forward", { "SpeedButton4", "Vor1Seite1" } },
        { "stop", { "SpeedButton7", "AbbruchderAnzeige1" } },
        { "reload", { "SpeedButton2", "Neuladen1" } },
        { "download", { "SpeedButton6", "Seitedownloaden1" } },
        { "print", { "SpeedButton11", "Seitedrucken1" } },
        { "copy", { "SpeedButton18", "Seitekopieren1" } },
        { "links", { "SpeedButton13", "AlleLinksderSeite1" } },
        { "mails", { "SpeedButton14", "AlleEmailadressenderSeite1" } },
        { "find", { "SpeedButton16", "SuchenaufderSeite1" } },
        { "offline", { "SpeedButton8", "Offlineseitenlesen1", "SpeedButton17", "SucheninDownloadseiten1" } },
        { "always",
            { "SpeedButton5", "Neustart1", "SpeedButton10", "Ende1", "SpeedButton12", "Zeitungsauswahl1",
                "SpeedButton15", "Onlineverbindungtrennen1", "SpeedButton9", "Hilfe2", "Programmautor1" } },
    };
    return list;
}

bool isEnabled(const QWidget &form, const char *control)
{
    const QString name = QString::fromLatin1(control);
    // The name is tried as a tool button first and as a menu action second, so one table row can
    // mix both kinds.
    if (auto *button = form.findChild<QToolButton *>(name))
        return button->isEnabled();
    if (auto *action = form.findChild<QAction *>(name))
        return action->isEnabled();
    // Fails the test without stopping it; the control then counts as disabled in the caller's
    // tally.
    ADD_FAILURE() << "no control " << control;
    return false;
}

} // namespace

namespace CommandStateChecks {

QString enabled(const QWidget &form)
{
    QStringList names;
    for (const Command &command : commands()) {
        int on = 0;
        for (const char *control : command.controls)
            on += isEnabled(form, control);
        // For show with its three controls, a count of 3 gives "show", 2 gives "show?" and 0
        // leaves the command out.
        if (on == static_cast<int>(command.controls.size()))
            names << QString::fromLatin1(command.name);
        else if (on > 0)
            names << QString::fromLatin1(command.name) + u'?';
    }
    return names.join(u' ');
}

QString expected(std::initializer_list<const char *> groups)
{
    QStringList wanted;
    for (const char *group : groups)
        wanted << QString::fromLatin1(group).split(u' ', Qt::SkipEmptyParts);
    QStringList ordered;
    // Walking the table instead of the wanted names puts them in order and drops repeats: "find
    // print" and "back" give "back print find".
    for (const Command &command : commands()) {
        if (wanted.contains(QString::fromLatin1(command.name)))
            ordered << QString::fromLatin1(command.name);
    }
    return ordered.join(u' ');
}

void click(const QWidget &form, const char *control)
{
    if (auto *button = form.findChild<QToolButton *>(QString::fromLatin1(control))) {
        // A disabled button ignores click(), so without this check the test would go on as if it
        // had been pressed. The assertion leaves only this function, not the calling test.
        ASSERT_TRUE(button->isEnabled()) << control;
        button->click();
        return;
    }
    auto *action = form.findChild<QAction *>(QString::fromLatin1(control));
    ASSERT_NE(action, nullptr) << control;
    ASSERT_TRUE(action->isEnabled()) << control;
    action->trigger();
}

} // namespace CommandStateChecks
