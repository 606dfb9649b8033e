// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program with the real browser: start-up with title picture and start picture, the delivered
// catalogue in the tree, and a clean end through the exit steps when the main window is closed.

#include "EventWait.h"
#include "ProgramFolder.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "fakes/QtPrinting.h"
#include "fakes/StatusTexts.h"
#include "platform/qt/RealPlatform.h"
#include "roles/Session.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TForm1 *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TForm1 *>(widget); form && form->isVisible())
            return form;
    }
    return nullptr;
}

TEST(Program, StartsWithTheStartPictureAndTheCatalogueAndEndsThroughTheExitStepsWhenItsWindowCloses)
{
    const ProgramFolder folder({ "LRhlp1.exe", "LRhlp2.exe", "LesarDB.lrx", "erde.jpg" });
    Platform platform = makeRealPlatform();
    platform.programDirectory = folder.path();

    struct Seen {
        QString title, status, address, path;
        int countries = 0;
        QStringList modalBoxes;
        int exitQuestions = 0;
    } seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&seen] {
        if (auto *question = qobject_cast<TForm7 *>(QApplication::activeModalWidget())) {
            ++seen.exitQuestions;
            question->Button2->click();
            return;
        }
        if (QWidget *modal = QApplication::activeModalWidget()) { // no message is expected at start
            seen.modalBoxes << modal->windowTitle();
            modal->close();
        }
        TForm1 *form = mainWindow();
        if (!form || form->StatusBar1->currentMessage() != StatusComplete)
            return;
        seen.title = form->windowTitle();
        seen.status = form->StatusBar1->currentMessage();
        seen.address = form->Edit1->text();
        seen.path = form->Panel1->text();
        seen.countries = form->TreeView1->topLevelItemCount();
        // As after a show: closing the window asks the exit question, answered "no" above. The close runs
        // as an event of its own, so that this watcher can answer while the question waits.
        form->session().setConnectionOpened(true);
        QTimer::singleShot(0, form, [form] { form->close(); });
    });
    watcher.start(100);
    QTimer::singleShot(90000, qApp, [] { QCoreApplication::exit(2); }); // never hang the suite

    const int exitCode = runProgram(*qApp, platform);

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(seen.modalBoxes.isEmpty()) << seen.modalBoxes.join(u',').toStdString();
    EXPECT_EQ(seen.title, QStringLiteral("Lesarium 1.5"));
    EXPECT_TRUE(seen.address.startsWith(u"file://") && seen.address.endsWith(u"/erde.jpg"))
        << seen.address.toStdString();
    EXPECT_EQ(seen.path, QStringLiteral("Keine Zeitung ausgewählt..."));
    EXPECT_GE(seen.countries, 30);
    EXPECT_EQ(seen.exitQuestions, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Lesar.lr1"));
    EXPECT_EQ(mainWindow(), nullptr);
}

} // namespace
