// SPDX-License-Identifier: GPL-3.0-or-later
// A newspaper of the catalogue shown and browsed in the real main window with the real browser, against
// pages of a local server: show from the tree and by the tool button, links, back, forward, reload (which
// counts no page), stop during a slow page, a link meant for a new window, restart, with the status line and
// command states.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "fakes/CatalogueLines.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"
#include "roles/Session.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using CommandStateChecks::expected;
using CommandStateChecks::PageTools;

class NavigationEndToEnd : public MainWindowEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage("/paper",
            "<html><body><h1>Tagesblatt</h1><p><a id='toB' href='/b'>Seite B</a></p>"
            "<p><a id='blank' href='/c' target='_blank'>Seite C im neuen Fenster</a></p></body></html>");
        server_.setPage("/b", "<html><body><h1>Seite B</h1></body></html>");
        server_.setPage("/c", "<html><body><h1>Seite C</h1><p><a id='slow' href='/slow'>langsam</a></p></body></html>");
        LocalHttpServer::Resource slow;
        slow.body = "<html><body>endlich</body></html>";
        slow.delayMs = 5000;
        server_.setResource("/slow", slow);
        folder_.writeCatalogue({ catalogueLine("Testland", "Nord", "Tagesblatt", url("/paper").toStdString()),
            catalogueLine("Testland", "Nord", "Abendpost", url("/b").toStdString()) });

        openMainWindow(platform());
    }

    QString url(const QString &path) const { return server_.url(path).toString(); }
    PageHistory &history() const { return form_->navigation().history; }
    QString states() const { return CommandStateChecks::enabled(*form_); }

    // Waits until the page at the path has completed as the given page of the history.
    void waitForPage(const QString &path, int count, int position)
    {
        const bool done = waitUntil([&] {
            return form_->Edit1->text() == url(path) && history().HistoryCount == count
                && history().HistoryPosition == position && form_->StatusBar1->currentMessage() == StatusComplete;
        });
        ASSERT_TRUE(done) << "waiting for " << path.toStdString() << " at " << count << "/" << position << ", have "
                          << form_->Edit1->text().toStdString() << " at " << history().HistoryCount << "/"
                          << history().HistoryPosition;
    }

    QTreeWidgetItem *openTitle(const char *title)
    {
        QTreeWidget *tree = form_->TreeView1;
        QTreeWidgetItem *country = tree->topLevelItem(0);
        country->setExpanded(true);
        QTreeWidgetItem *group = country->child(0);
        group->setExpanded(true);
        for (int i = 0; i < group->childCount(); ++i) {
            if (group->child(i)->text(0).trimmed() == QString::fromLatin1(title))
                return group->child(i);
        }
        ADD_FAILURE() << "no title " << title;
        return nullptr;
    }

    QPoint centreOf(QTreeWidgetItem *item) const
    {
        form_->TreeView1->scrollToItem(item);
        return form_->TreeView1->visualItemRect(item).center();
    }

    LocalHttpServer server_;
};

TEST_F(NavigationEndToEnd, ANewspaperIsShownBrowsedAndRestarted)
{
    QWidget *view = form_->WebBrowser1View;
    QTreeWidgetItem *title = openTitle("Tagesblatt");
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(form_->TreeView1->viewport(), Qt::LeftButton, {}, centreOf(title));
    EXPECT_EQ(form_->Panel1->text(), QStringLiteral("Testland / Nord / Tagesblatt"));
    EXPECT_EQ(form_->Edit1->text(), url("/paper"));
    EXPECT_EQ(states(), expected({ "always show stop" }));

    QTest::mouseDClick(form_->TreeView1->viewport(), Qt::LeftButton, {}, centreOf(title));
    waitForPage("/paper", 1, 1);
    EXPECT_EQ(states(), expected({ "always show stop reload", PageTools }));
    EXPECT_EQ(fakes_.dialUp->calls, QStringList { QStringLiteral("InternetAutodial 1 window") });
    EXPECT_TRUE(form_->session().connectionOpened());

    clickElement(view, QStringLiteral("toB"));
    waitForPage("/b", 2, 2);
    EXPECT_EQ(states(), expected({ "always show stop reload back", PageTools }));

    form_->SpeedButton1->click();
    waitForPage("/paper", 2, 1);
    EXPECT_EQ(states(), expected({ "always show stop reload forward", PageTools }));

    form_->Vor1Seite1->trigger();
    waitForPage("/b", 2, 2);
    EXPECT_EQ(states(), expected({ "always show stop reload back", PageTools }));

    const int asked = server_.requestCount("/b");
    form_->SpeedButton2->click(); // a reload counts no page
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount("/b") == asked + 1; }));
    waitForPage("/b", 2, 2);
    form_->SpeedButton1->click();
    waitForPage("/paper", 2, 1);
    EXPECT_EQ(states(), expected({ "always show stop reload forward", PageTools }));

    clickElement(view, QStringLiteral("blank")); // meant for a new window: opens here, counts as a link
    waitForPage("/c", 3, 2);
    EXPECT_EQ(states(), expected({ "always show stop reload back forward", PageTools }));

    clickElement(view, QStringLiteral("slow"));
    ASSERT_TRUE(waitUntil([&] { return form_->StatusBar1->currentMessage() == StatusSearching; }));
    EXPECT_EQ(states(), expected({ "always show stop reload back forward find" }));
    form_->SpeedButton7->click(); // before the answer: the page before stays, complete, and counts nothing
    EXPECT_TRUE(form_->StatusBar1->currentMessage().isEmpty());
    settle(1000);
    EXPECT_TRUE(form_->StatusBar1->currentMessage().isEmpty());
    EXPECT_EQ(form_->Edit1->text(), url("/c"));
    EXPECT_EQ(history().HistoryCount, 3);
    EXPECT_EQ(states(), expected({ "always show stop reload back forward", PageTools }));

    form_->SpeedButton5->click();
    EXPECT_EQ(states(), expected({ "always show find" }));
    EXPECT_FALSE(form_->TreeView1->topLevelItem(0)->isExpanded());
    EXPECT_EQ(form_->Panel1->text(), QStringLiteral("Keine Zeitung ausgewählt..."));
    EXPECT_FALSE(form_->session().connectionOpened());

    form_->SpeedButton3->click(); // the address of the page on screen, shown anew
    waitForPage("/c", 1, 1);
    EXPECT_EQ(states(), expected({ "always show stop reload", PageTools }));
    EXPECT_EQ(fakes_.dialUp->calls.size(), 2);
    EXPECT_TRUE(fakes_.dialogs->messages.isEmpty());
}

TEST_F(NavigationEndToEnd, EnterOnTheTreeShowsTheChosenTitleAndBackWithoutAPageBehindIsAbsorbed)
{
    QTreeWidgetItem *title = openTitle("Abendpost");
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(form_->TreeView1->viewport(), Qt::LeftButton, {}, centreOf(title));
    QTest::keyClick(form_->TreeView1, Qt::Key_Return);
    waitForPage("/b", 1, 1);

    // The history's counters are past the browser's: the browser has no page behind and refuses.
    history().HistoryCount = 2;
    history().HistoryPosition = 2;
    form_->command(MainCommand::Back).setEnabled(true);
    form_->SpeedButton1->click();

    EXPECT_EQ(history().HistoryPosition, 0);
    EXPECT_EQ(history().PendingMove, PageHistory::Move::None);
    settle(500);
    EXPECT_EQ(form_->Edit1->text(), url("/b"));
}

} // namespace
