// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's keyboard shortcuts, pressed in the real main window while the browser view or the
// catalogue tree holds the focus: each key reaches its menu item, and a disabled item takes no key.

#include "app/TForm1.h"
#include "fakes/FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct ShortcutCase {
    const char *item;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const ShortcutCase Cases[] = {
    { "Zurck1Seite1", Qt::Key_Left, Qt::AltModifier },
    { "Vor1Seite1", Qt::Key_Right, Qt::AltModifier },
    { "Neuladen1", Qt::Key_F5, Qt::NoModifier },
    { "AbbruchderAnzeige1", Qt::Key_Escape, Qt::NoModifier },
    { "SuchenaufderSeite1", Qt::Key_F, Qt::ControlModifier },
    { "Seitedrucken1", Qt::Key_P, Qt::ControlModifier },
    { "Seitedownloaden1", Qt::Key_S, Qt::ControlModifier },
    { "Offlineseitenlesen1", Qt::Key_O, Qt::ControlModifier },
    { "archive", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier },
    { "TitelseitenderAuswahlspeichern1", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier },
    { "Ende1", Qt::Key_Q, Qt::ControlModifier },
    { "Hilfe2", Qt::Key_F1, Qt::NoModifier },
};

class Shortcuts : public ::testing::TestWithParam<ShortcutCase> { };

TEST_P(Shortcuts, ReachTheirMenuItemFromTheBrowserAndTheTreeOnlyWhenEnabled)
{
    FakeProgram program;
    TForm1 form(program.platform());
    form.show();
    QApplication::setActiveWindow(&form);

    auto *action = form.findChild<QAction *>(QString::fromLatin1(GetParam().item));
    ASSERT_NE(action, nullptr);
    // Only the key's way to the item is under test, not what the item then does.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(action, &QAction::triggered);

    action->setEnabled(false);
    QTest::keyClick(form.WebBrowser1View, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(triggered.count(), 0) << "a disabled item took the key";

    action->setEnabled(true);
    for (QWidget *focus : { form.WebBrowser1View, static_cast<QWidget *>(form.TreeView1) })
        QTest::keyClick(focus, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(triggered.count(), 2);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, Shortcuts, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<ShortcutCase> &info) { return std::string(info.param.item); });

} // namespace
