// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook of LRhlp1.exe names every command of the main window as the window offers it: each menu item
// with its menu path, each tool button with its hint and picture, each shortcut in the row of its command,
// and says what the command does. A command added to the window without its explanation fails here.

#include "CommandChapter.h"
#include "MainHandbook.h"
#include "app/TForm1.h"
#include "fakes/FakePlatform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString plain(QString caption)
{
    return caption.remove(u'&');
}

// The rows of the handbook's command tables, as the reader sees them.
QStringList commandRows(const Handbook &handbook)
{
    QStringList rows;
    for (const HandbookChapter &chapter : handbook.chapters) {
        for (const QString &row : chapter.html.split(QStringLiteral("<tr>"))) {
            QTextDocument cell;
            cell.setHtml(row);
            rows << cell.toPlainText().simplified();
        }
    }
    return rows;
}

TEST(Handbook, ExplainsEveryMenuItemWithItsPathAndShortcut)
{
    FakeProgram program;
    TForm1 form(program.platform());
    const Handbook handbook = mainHandbook();
    const QStringList rows = commandRows(handbook);
    int items = 0;
    for (QAction *menuAction : form.menuBar()->actions()) {
        for (QAction *item : menuAction->menu()->actions()) {
            if (item->isSeparator())
                continue;
            ++items;
            const QString path = plain(menuAction->text()) + QStringLiteral(" → ") + plain(item->text());
            SCOPED_TRACE(path.toStdString());
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const QString &r) { return r.contains(path); });
            ASSERT_NE(row, rows.end()) << "the handbook does not name this command";
            EXPECT_FALSE(commandExplanation(item->objectName()).isEmpty()) << "the handbook does not explain it";
            for (const QKeySequence &keys : item->shortcuts())
                EXPECT_TRUE(row->contains(shortcutText(keys[0]))) << "its shortcut is missing: " << row->toStdString();
        }
    }
    EXPECT_GT(items, 15);
}

TEST(Handbook, ShowsEveryToolButtonWithItsHintAndPicture)
{
    FakeProgram program;
    TForm1 form(program.platform());
    const Handbook handbook = mainHandbook();
    const QStringList rows = commandRows(handbook);
    const QList<QToolButton *> buttons = form.Panel2->findChildren<QToolButton *>();
    ASSERT_GT(buttons.size(), 15);
    for (QToolButton *button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(
            std::any_of(rows.begin(), rows.end(), [&](const QString &r) { return r.contains(button->toolTip()); }));
    }
    // Each picture in the handbook is the button's own.
    for (QToolButton *button : buttons) {
        const auto shown = std::find_if(handbook.pictures.begin(), handbook.pictures.end(), [&](const auto &entry) {
            return entry.second.cacheKey() == button->icon().cacheKey()
                || entry.second.pixmap(22).toImage() == button->icon().pixmap(22).toImage();
        });
        EXPECT_NE(shown, handbook.pictures.end()) << button->objectName().toStdString() << " has no picture";
    }
}

} // namespace
