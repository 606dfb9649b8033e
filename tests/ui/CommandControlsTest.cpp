// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a command, used in the real windows over the fake program: the menu item and each of its keys
// run the same command as the tool button, with every effect the program shows or asks of the platform, so that
// an item wired to another command's handler, or to none, or a key that does not reach its item, fails here.

#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "commands/MainCommands.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

// Commands whose tool button and menu item differ by design, each driven control by control elsewhere: the
// show variants and the restart by menu (NavigationTest), the download by menu that leaves the offline commands
// off (PageDownloadTest); and the end of the program, which asks its question (ExitTest).
const std::set<MainCommand> VariantsByDesign
    = { MainCommand::Show, MainCommand::Restart, MainCommand::Download, MainCommand::Quit };

// The windows after a newspaper was shown, two links followed and one page gone back: every command is offered.
class ThreePagesShown {
public:
    ThreePagesShown()
    {
        program.makeOfflineStore();
        windows = std::make_unique<ProgramWindows>(program.platform());
        form().show();
        FakeWebBrowser *browser = program.browser;
        form().Edit1->setText(QStringLiteral("http://a.example/"));
        CommandStateChecks::click(form(), "SpeedButton3");
        for (const char *page : { "http://a.example/", "http://a.example/2", "http://a.example/3" })
            browser->playLoad(QString::fromLatin1(page));
        CommandStateChecks::click(form(), "SpeedButton1");
        browser->playLoad(QStringLiteral("http://a.example/2"));
        // Only what the command does counts.
        browser->calls.clear();
        program.dialUp->calls.clear();
        program.dialogs->messages.clear(); // the start-up's word about the missing catalogue
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }

    TForm1 &form() const { return windows->Form1(); }

    // Everything a command can change that the reader sees or the platform is asked for.
    QStringList effects() const
    {
        const PageHistory &history = form().navigation().history;
        QStringList shown;
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                shown << window->objectName();
        }
        shown.sort();
        const FakeDialogs &dialogs = *program.dialogs;
        QStringList effects {
            QStringLiteral("browser: ") + program.browser->calls.join(u", "),
            QStringLiteral("dial-up: ") + program.dialUp->calls.join(u", "),
            QStringLiteral("shell: ") + program.shell->calls.join(u", "),
            QStringLiteral("keys: ") + program.keystrokes->calls.join(u", "),
            QStringLiteral("messages: ") + dialogs.messages.join(u", "),
            QStringLiteral("questions: ") + dialogs.questions.join(u", "),
            QStringLiteral("file dialogs: %1 %2").arg(dialogs.openDialogs.size()).arg(dialogs.saveDialogs.size()),
            QStringLiteral("find dialog: ") + (dialogs.findDialog ? dialogs.findDialog->calls.join(u", ") : QString()),
            QStringLiteral("windows: ") + shown.join(u", "),
            QStringLiteral("commands: ") + CommandStateChecks::enabled(form()),
            QStringLiteral("status: ") + form().StatusBar1->currentMessage(),
            QStringLiteral("address: ") + form().Edit1->text(),
            QStringLiteral("path: ") + form().Panel1->text(),
            QStringLiteral("history: %1 of %2, move %3")
                .arg(history.HistoryPosition)
                .arg(history.HistoryCount)
                .arg(static_cast<int>(history.PendingMove)),
            QStringLiteral("clipboard: ")
                + (QGuiApplication::clipboard()->mimeData()->hasImage() ? QStringLiteral("picture")
                                                                        : QGuiApplication::clipboard()->text()),
        };
        // Each run has a program folder of its own.
        effects.replaceInStrings(QString::fromStdString(program.directory().string()), QStringLiteral("<Programm>"));
        return effects;
    }

    FakeProgram program;
    std::unique_ptr<ProgramWindows> windows;
};

// What the control does to the windows over three pages.
QStringList effectsOf(const char *control)
{
    ThreePagesShown d;
    const QStringList before = d.effects();
    CommandStateChecks::click(d.form(), control);
    const QStringList after = d.effects();
    EXPECT_NE(after, before) << control << " did nothing";
    return after;
}

// What the keys pressed in the browser do to the windows over three pages.
QStringList effectsOfKeys(QKeyCombination keys)
{
    ThreePagesShown d;
    QApplication::setActiveWindow(&d.form());
    QTest::keyClick(d.form().WebBrowser1View, keys.key(), keys.keyboardModifiers());
    return d.effects();
}

TEST(CommandControls, TheMenuItemRunsTheSameCommandAsTheToolButton)
{
    int pairs = 0;
    for (const CommandSpec &row : mainCommands()) {
        if (!row.button.name || !row.item.name || VariantsByDesign.contains(row.command))
            continue;
        SCOPED_TRACE(std::string(row.item.name) + " beside " + row.button.name);
        ++pairs;
        EXPECT_EQ(effectsOf(row.item.name), effectsOf(row.button.name));
    }
    EXPECT_GT(pairs, 0);
}

// Every key of a menu item runs its command, the further keys for other keyboards too. The end of the program
// asks its question (ExitTest) and the zoom keys step the zoom (PageZoomTest).
TEST(CommandControls, EveryKeyOfAMenuItemRunsItsCommand)
{
    for (const CommandSpec &row : mainCommands()) {
        if (!row.item.hasShortcut() || row.command == MainCommand::Quit || row.command == MainCommand::Zoom)
            continue;
        std::vector<QKeyCombination> keys { row.item.shortcut };
        keys.insert(keys.end(), row.item.moreShortcuts.begin(), row.item.moreShortcuts.end());
        const QStringList byItem = effectsOf(row.item.name);
        for (const QKeyCombination key : keys) {
            SCOPED_TRACE(std::string(row.item.name) + " by " + QKeySequence(key).toString().toStdString());
            EXPECT_EQ(effectsOfKeys(key), byItem);
        }
    }
}

} // namespace
