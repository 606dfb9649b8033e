// SPDX-License-Identifier: GPL-3.0-or-later
// The command table and the main window made from it: every row's tool button and menu item stand in the
// window with the row's texts, picture, design state and shortcut, so that a new row needs no test of its own.

#include "app/TForm1.h"
#include "commands/MainCommands.h"
#include "fakes/FakePlatform.h"

#include <QAction>
#include <QMenu>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

TEST(CommandTable, NamesArePlainAndUniqueAndTheToolBarPlacesAreFilledOnce)
{
    std::set<std::string> names;
    std::set<int> places;
    int buttons = 0;
    for (const CommandSpec &row : mainCommands()) {
        EXPECT_TRUE(row.button.name || row.item.name) << "a row without controls";
        for (const char *name : { row.button.name, row.item.name }) {
            if (!name)
                continue;
            EXPECT_TRUE(names.insert(name).second) << name << " twice";
            EXPECT_TRUE(
                QString::fromLatin1(name).contains(QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"))))
                << name;
        }
        if (row.button.name) {
            ++buttons;
            EXPECT_TRUE(places.insert(row.button.place).second) << row.button.name << " shares its place";
        }
        if (row.item.name) {
            EXPECT_TRUE(row.item.caption && *row.item.caption) << row.item.name;
        }
    }
    ASSERT_EQ(buttons, 18);
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), 17);
}

// Two items on one key would make Qt's shortcut ambiguous: the key would run neither.
TEST(CommandTable, NoTwoMenuItemsShareAKey)
{
    std::map<int, std::string> owners;
    for (const CommandSpec &row : mainCommands()) {
        if (!row.item.hasShortcut())
            continue;
        std::vector<QKeyCombination> keys { row.item.shortcut };
        keys.insert(keys.end(), row.item.moreShortcuts.begin(), row.item.moreShortcuts.end());
        for (const QKeyCombination key : keys) {
            const auto [owner, fresh] = owners.emplace(key.toCombined(), row.item.name);
            EXPECT_TRUE(fresh) << row.item.name << " takes " << QKeySequence(key).toString().toStdString() << " of "
                               << owner->second;
        }
    }
}

TEST(CommandTable, EveryPictureHasAStyleFallback)
{
    const QMetaEnum standard = QMetaEnum::fromType<QStyle::StandardPixmap>();
    for (const CommandSpec &row : mainCommands()) {
        bool known = false;
        standard.keyToValue(row.picture.fallback, &known);
        EXPECT_TRUE(known) << row.picture.fallback;
        EXPECT_TRUE(row.picture.themeName && *row.picture.themeName);
    }
}

TEST(CommandTable, TheWindowHoldsEveryRowsControlsAsDesigned)
{
    FakeProgram program;
    TForm1 form(program.platform());

    for (const CommandSpec &row : mainCommands()) {
        if (row.button.name) {
            SCOPED_TRACE(row.button.name);
            const auto *button = form.findChild<QToolButton *>(QString::fromLatin1(row.button.name));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.button.hint));
            EXPECT_FALSE(button->icon().isNull());
            EXPECT_EQ(button->parentWidget(), form.Panel2);
        }
        if (row.item.name) {
            SCOPED_TRACE(row.item.name);
            const auto *action = form.findChild<QAction *>(QString::fromLatin1(row.item.name));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->text(), QString::fromUtf8(row.item.caption));
            EXPECT_FALSE(action->icon().isNull());
            EXPECT_EQ(action->shortcut(), row.item.hasShortcut() ? QKeySequence(row.item.shortcut) : QKeySequence());
            const auto *menu = qobject_cast<const QMenu *>(action->parent());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->title(), QString::fromUtf8(menuCaption(row.item.menu)));
        }
    }
}

// Start-up changes the states of the page and offline commands; every other control keeps the table's state.
TEST(CommandTable, TheOtherControlsKeepTheirDesignStateAfterStartUp)
{
    FakeProgram program;
    TForm1 form(program.platform());
    const std::set<MainCommand> setAtStartUp
        = { MainCommand::Show, MainCommand::Download, MainCommand::Copy, MainCommand::Print, MainCommand::LinkList,
              MainCommand::MailList, MainCommand::OfflineSearch, MainCommand::OfflineReading };
    for (const CommandSpec &row : mainCommands()) {
        if (setAtStartUp.contains(row.command))
            continue;
        if (row.button.name) {
            EXPECT_EQ(form.findChild<QToolButton *>(QString::fromLatin1(row.button.name))->isEnabled(),
                row.button.enabledInDesign)
                << row.button.name;
        }
        if (row.item.name) {
            EXPECT_EQ(
                form.findChild<QAction *>(QString::fromLatin1(row.item.name))->isEnabled(), row.item.enabledInDesign)
                << row.item.name;
        }
    }
}

TEST(CommandTable, ACommandReachesAllItsControls)
{
    FakeProgram program;
    TForm1 form(program.platform());
    const CommandPair show = form.command(MainCommand::Show);
    EXPECT_EQ(show.buttons, (std::vector<QToolButton *> { form.SpeedButton3 }));
    EXPECT_EQ(show.actions, (std::vector<QAction *> { form.AnzeigederSeite1, form.AnzeigederSeite2 }));
    show.setEnabled(true);
    EXPECT_TRUE(
        form.SpeedButton3->isEnabled() && form.AnzeigederSeite1->isEnabled() && form.AnzeigederSeite2->isEnabled());
    const CommandPair about = form.command(MainCommand::About);
    EXPECT_TRUE(about.buttons.empty());
    EXPECT_EQ(about.actions, (std::vector<QAction *> { form.Programmautor1 }));
    EXPECT_TRUE(form.command(MainCommand::None).actions.empty());
}

} // namespace
