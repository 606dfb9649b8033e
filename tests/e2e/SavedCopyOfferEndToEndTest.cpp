// SPDX-License-Identifier: GPL-3.0-or-later
// A paper whose server refuses the connection, with the real browser: its saved copies are marked in the tree,
// the newest is offered by its day, and Yes shows it from disk with the browser offline.

#include "EventWait.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "fakes/CatalogueLines.h"
#include "fakes/TreePath.h"
#include "platform/WebBrowser.h"
#include "roles/Session.h"
#include "tools/widgets/SavedMarks.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An address on 127.0.0.1 where nothing listens.
QString closedPort()
{
    // The system picks a free port, and the probe gives it up when it goes out of scope at return;
    // a connection to the address is then refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
}

// Puts saved copies into the program folder; the test writes them before the window opens, so that
// the reading of the marks finds them.
class SavedCopyOfferEndToEnd : public MainWindowEndToEnd {
protected:
    void writeCopy(const char *name, const char *heading) const
    {
        // The folder is named after the catalogue line's three parts, joined by hyphens.
        const fs::path folder = folder_.path() / "offline" / "Testland-Nord-Tagesblatt";
        fs::create_directories(folder);
        std::ofstream(folder / name) << "<html><body><h1>" << heading << "</h1></body></html>";
    }
};

TEST_F(SavedCopyOfferEndToEnd, ARefusedPaperOffersItsNewestCopyAndYesShowsItFromDisk)
{
    folder_.writeCatalogue({ catalogueLine("Testland", "Nord", "Tagesblatt", closedPort().toStdString()) });
    writeCopy("Tagesblatt20080313.htm", "Ausgabe vom Vortag");
    writeCopy("Tagesblatt20080314.htm", "Gespeicherte Ausgabe");
    fakes_.dialogs->answers = { true };
    openMainWindow(platform());
    // The marks are not ready as soon as the window is open; the tooltip below needs them.
    ASSERT_TRUE(waitUntil([&] { return form_->savedMarks().isRead(); }));

    QTreeWidgetItem *title = openTreePath(*form_->TreeView1, { "Testland", "Nord", "Tagesblatt" });
    ASSERT_NE(title, nullptr);
    // Of the copies 20080313 and 20080314 the later counts, written as 14.03.2008.
    EXPECT_EQ(title->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));
    form_->TreeView1->setCurrentItem(title);
    QTest::keyClick(form_->TreeView1, Qt::Key_Return);

    ASSERT_TRUE(waitUntil([&] { return !fakes_.dialogs->questions.isEmpty(); }));
    EXPECT_EQ(fakes_.dialogs->questions,
        QStringList { QStringLiteral("Keine Verbindung. Die gespeicherte Kopie vom 14.03.2008 öffnen?") });
    // This heading stands only in the copy of the 14th; the other one holds "Ausgabe vom Vortag",
    // so the text proves which file was opened.
    ASSERT_TRUE(
        waitUntil([&] { return pageText(form_->WebBrowser1View).contains(QStringLiteral("Gespeicherte Ausgabe")); }));
    EXPECT_TRUE(form_->WebBrowser1().Offline());
    EXPECT_FALSE(form_->session().connectionOpened());
    EXPECT_TRUE(form_->Edit1->text().startsWith(u"file:///"));
    // Still the one question from before: showing the copy asked nothing further.
    EXPECT_EQ(fakes_.dialogs->questions.size(), 1);
}

} // namespace
