// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's windows tell a screen reader, read through Qt's accessibility interfaces: every window
// is a window or dialog named by its caption, and a newspaper of the selection editor is a check item whose
// "Toggle" ticks it for the editor as the space bar does.

#include "app/ProgramWindows.h"
#include "app/TAboutBox.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/widgets/TForm2.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "tools/widgets/ArchiveWindow.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"
#include "tools/widgets/TForm8.h"
#include "widgets/ProgramAccessibility.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

TEST(Accessibility, EveryWindowIsAWindowOrDialogNamedByItsCaption)
{
    installProgramAccessibility();
    FakeProgram program;
    ProgramWindows windows(program.platform());
    windows.Form1().findChild<QAction *>(QStringLiteral("archive"))->trigger();
    struct Row {
        const char *name;
        QWidget *window;
        QAccessible::Role role;
    };
    const Row rows[] = {
        { "main window", &windows.Form1(), QAccessible::Window },
        { "selection editor", &windows.Form2(), QAccessible::Window },
        { "about box", &windows.AboutBox(), QAccessible::Dialog },
        { "link list", &windows.Form6(), QAccessible::Window },
        { "e-mail list", &windows.Form5(), QAccessible::Window },
        { "exit question", &windows.Form7(), QAccessible::Dialog },
        { "offline search results", &windows.Form8(), QAccessible::Window },
        { "archive", windows.Form1().archiveWindow(), QAccessible::Window },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface *window = accessible(row.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), row.role);
        EXPECT_FALSE(row.window->windowTitle().isEmpty());
        EXPECT_EQ(window->text(QAccessible::Name), row.window->windowTitle());
    }
}

// A label's accessible name may say more than the label shows, never something else: a name given once
// would keep speaking while the label shows a new text.
TEST(Accessibility, EveryLabelSpeaksTheTextItShows)
{
    installProgramAccessibility();
    FakeProgram program;
    ProgramWindows windows(program.platform());
    windows.Form1().show();
    windows.Form1().findChild<QAction *>(QStringLiteral("archive"))->trigger();
    int labels = 0;
    for (QWidget *window :
        std::initializer_list<QWidget *> { &windows.Form1(), &windows.Form2(), &windows.AboutBox(), &windows.Form6(),
            &windows.Form5(), &windows.Form7(), &windows.Form8(), windows.Form1().archiveWindow() }) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            const QString shown = QString(label->text()).remove(u'&').trimmed();
            if (shown.isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            ++labels;
            EXPECT_TRUE(accessible(label)->text(QAccessible::Name).contains(shown))
                << label->objectName().toStdString() << " shows " << shown.toStdString() << " but speaks "
                << accessible(label)->text(QAccessible::Name).toStdString();
        }
    }
    EXPECT_GT(labels, 3);
}

// Without the program's presentation, Qt makes a plain window an unnamed client area and its rows' "Toggle"
// only selects: the checks below would fail.
TEST(Accessibility, ANewspapersToggleTicksItInTheSelectionEditor)
{
    installProgramAccessibility();
    FakeProgram program;
    CatalogueFile::write(program.file("LesarDB.lrx"),
        { catalogueLine("Deutschland", "Berlin", "Der Tagesspiegel", "https://t.example/"),
            catalogueLine("Schweiz", "Z\xfcrich", "NZZ", "https://nzz.example/") });
    ProgramWindows windows(program.platform());
    windows.Form1().show(); // loads the catalogue
    windows.Form1().SpeedButton12->click();
    TForm2 &editor = windows.Form2();
    QListWidget *list = editor.CheckListBox1;
    ASSERT_GE(list->count(), 2);

    QAccessibleInterface *listInterface = accessible(list);
    ASSERT_EQ(listInterface->childCount(), list->count());
    QAccessibleInterface *second = listInterface->child(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->role(), QAccessible::CheckBox);
    EXPECT_EQ(second->text(QAccessible::Name), list->item(1)->text());
    EXPECT_EQ(listInterface->indexOfChild(second), 1);
    EXPECT_EQ(listInterface->child(1), second) << "a row must keep its object while the rows stay";
    QAccessibleActionInterface *actions = second->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames(), QStringList { QAccessibleActionInterface::toggleAction() });
    EXPECT_FALSE(second->state().checked);

    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(second->state().checked);
    EXPECT_TRUE(editor.selectionEditor().selection().items()[1].ticked);
    EXPECT_FALSE(list->item(1)->isSelected()) << "Toggle ticks, it does not select";

    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(editor.selectionEditor().selection().items()[1].ticked);

    // Opening the editor again rebuilds the rows: the old row objects go, new ones answer.
    windows.Form1().SpeedButton12->click();
    QAccessibleInterface *again = listInterface->child(1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isValid());
    EXPECT_EQ(again->text(QAccessible::Name), list->item(1)->text());
}

} // namespace
