// SPDX-License-Identifier: GPL-3.0-or-later
// Navigation through the real main window with the fake browser: every command's enabled state, the
// status line, the page history, the dial-up requests and the address field along whole event sequences.

#include "browsing/Navigation.h"

#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"
#include "fakes/StatusTexts.h"
#include "roles/Session.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <gtest/gtest.h>

namespace {

using CommandStateChecks::expected;
using CommandStateChecks::PageTools;

class MainWindowDriver : public FakeProgramWindow {
public:
    MainWindowDriver() { openWindow(); }

    QString enabledCommands() const { return CommandStateChecks::enabled(*form); }

    void click(const char *control) const { CommandStateChecks::click(*form, control); }

    void typeAddress(const QString &address) { form->Edit1->setText(address); }

    // Shows a newspaper, follows two links and goes back once: the history stands at 3 and 2.
    void walkToSecondOfThreePages()
    {
        typeAddress(QStringLiteral("http://a.example/"));
        click("SpeedButton3");
        for (const char *page : { "http://a.example/1", "http://a.example/2", "http://a.example/3" })
            browser->playLoad(QString::fromLatin1(page));
        click("SpeedButton1");
        browser->playLoad(QStringLiteral("http://a.example/2"));
    }
};

TEST(Navigation, ShowByToolButtonThroughAWholeWalk)
{
    MainWindowDriver d;
    EXPECT_EQ(d.enabledCommands(), expected({ "always" }));

    d.typeAddress(QStringLiteral("http://a.example/"));
    EXPECT_EQ(d.enabledCommands(), expected({ "always show stop" }));

    d.click("SpeedButton3");
    EXPECT_EQ(d.browser->calls, QStringList { QStringLiteral("Navigate http://a.example/") });
    EXPECT_EQ(d.program.dialUp->calls, QStringList { QStringLiteral("InternetAutodial 1 window") });
    EXPECT_TRUE(d.form->session().connectionOpened());
    EXPECT_FALSE(d.browser->Offline());
    EXPECT_EQ(d.enabledCommands(), expected({ "always show stop reload" }));

    d.browser->playBeforeNavigate(QStringLiteral("http://a.example/"));
    EXPECT_EQ(d.form->StatusBar1->currentMessage(), StatusSearching);
    d.browser->playNavigateComplete(QStringLiteral("http://a.example/"));
    EXPECT_EQ(d.form->StatusBar1->currentMessage(), StatusFound);
    EXPECT_EQ(d.enabledCommands(), expected({ "always show stop reload" }));
    d.browser->playDocumentComplete(QStringLiteral("http://a.example/"));
    EXPECT_EQ(d.form->StatusBar1->currentMessage(), StatusComplete);
    EXPECT_EQ(d.enabledCommands(), expected({ "always show stop reload", PageTools }));

    d.browser->playLoad(QStringLiteral("http://a.example/2"));
    d.browser->playLoad(QStringLiteral("http://a.example/3"));
    EXPECT_EQ(d.enabledCommands(), expected({ "always show stop reload back", PageTools }));
    EXPECT_EQ(d.form->Edit1->text(), QStringLiteral("http://a.example/3"));

    d.click("SpeedButton1");
    EXPECT_EQ(d.browser->calls.last(), QStringLiteral("GoBack"));
    d.browser->playLoad(QStringLiteral("http://a.example/2"));
    EXPECT_EQ(d.form->navigation().history.HistoryPosition, 2);
    EXPECT_EQ(d.enabledCommands(), expected({ "always show stop reload back forward", PageTools }));

    d.click("SpeedButton5");
    EXPECT_EQ(d.enabledCommands(), expected({ "always show find" }));
    EXPECT_FALSE(d.form->session().connectionOpened());
    EXPECT_EQ(d.form->Panel1->text(), QStringLiteral("Keine Zeitung ausgewählt..."));

    d.typeAddress(QStringLiteral("file:///opt/lesarium/erde.jpg"));
    EXPECT_EQ(d.enabledCommands(), expected({ "always find" }));
}

TEST(Navigation, ShowVariantsDifferInTheStatesTheyChange)
{
    struct Case {
        const char *control;
        const char *after;
    };
    // Three pages shown, back once (back and forward offered), then restart by the menu so that stop and
    // reload are off while the address is still a web address, then show by each variant.
    const Case cases[] = {
        { "SpeedButton3", "always show stop reload find" },
        { "AnzeigederSeite1", "always show stop reload back forward find" },
        { "AnzeigederSeite2", "always show stop reload back forward find" },
        { "TreeView1DblClick", "always show reload find" },
        { "TreeView1Enter", "always show reload find" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        MainWindowDriver d;
        d.walkToSecondOfThreePages();
        d.click("Neustart1");
        d.form->command(MainCommand::Back).setEnabled(true);
        d.form->command(MainCommand::Forward).setEnabled(true);
        d.form->command(MainCommand::Show).setEnabled(true);

        if (QByteArray(c.control) == "TreeView1DblClick")
            QTest::mouseDClick(d.form->TreeView1->viewport(), Qt::LeftButton);
        else if (QByteArray(c.control) == "TreeView1Enter")
            QTest::keyClick(d.form->TreeView1, Qt::Key_Return);
        else
            d.click(c.control);

        EXPECT_EQ(d.enabledCommands(), expected({ c.after }));
        EXPECT_EQ(d.browser->calls.last(), QStringLiteral("Navigate http://a.example/2"));
        EXPECT_EQ(d.form->navigation().history.HistoryCount, 0);
    }
}

TEST(Navigation, RestartByMenuLeavesShowAsItWas)
{
    for (bool showOn : { false, true }) {
        MainWindowDriver d;
        d.form->command(MainCommand::Show).setEnabled(showOn);
        d.click("Neustart1");
        EXPECT_EQ(d.form->command(MainCommand::Show).isEnabled(), showOn);
        EXPECT_TRUE(d.form->AnzeigederSeite1->isEnabled() == showOn);
    }
}

TEST(Navigation, ShowWithEmptyAddressDoesNothing)
{
    MainWindowDriver d;
    d.form->guard([&d] { d.form->SpeedButton3Click(); });
    d.form->guard([&d] { d.form->AnzeigederSeite1Click(); });
    QTest::mouseDClick(d.form->TreeView1->viewport(), Qt::LeftButton);

    EXPECT_TRUE(d.browser->calls.isEmpty());
    EXPECT_TRUE(d.program.dialUp->calls.isEmpty());
    EXPECT_FALSE(d.form->session().connectionOpened());
}

TEST(Navigation, FailedForwardReachesTheExceptionHandlerAndLowersTheCount)
{
    MainWindowDriver d;
    d.walkToSecondOfThreePages();
    d.browser->playLoad(QStringLiteral("http://a.example/4")); // a link: the browser drops its forward pages
    ASSERT_EQ(d.form->navigation().history.HistoryCount, 4);
    ASSERT_EQ(d.form->navigation().history.HistoryPosition, 3);
    EXPECT_TRUE(d.form->command(MainCommand::Forward).isEnabled());

    d.browser->canGoForward = false;
    d.click("SpeedButton4");

    EXPECT_EQ(d.browser->calls.last(), QStringLiteral("GoForward"));
    EXPECT_EQ(d.form->navigation().history.HistoryCount, 3);
    EXPECT_EQ(d.form->navigation().history.PendingMove, PageHistory::Move::None);
    // States wait for the next document.
    EXPECT_TRUE(d.form->command(MainCommand::Forward).isEnabled());
}

TEST(Navigation, ReloadAndStopCallTheBrowser)
{
    MainWindowDriver d;
    d.walkToSecondOfThreePages();

    d.click("Neuladen1");
    EXPECT_EQ(d.browser->calls.last(), QStringLiteral("Refresh2 1"));
    EXPECT_EQ(d.form->navigation().history.HistoryPosition, 3);

    d.form->StatusBar1->showMessage(StatusFound);
    const QString before = d.enabledCommands();
    d.click("SpeedButton7");
    EXPECT_EQ(d.browser->calls.last(), QStringLiteral("Stop"));
    EXPECT_TRUE(d.form->StatusBar1->currentMessage().isEmpty());
    EXPECT_EQ(d.enabledCommands(), before);
}

TEST(Navigation, AReloadCountsNoPage)
{
    struct Case {
        const char *name;
        std::function<void(MainWindowDriver &)> walk;
        int count;
        int position;
        const char *moves;
    };
    const auto reload = [](MainWindowDriver &d, const char *control) {
        d.click(control);
        d.browser->playLoad(d.form->Edit1->text());
    };
    const Case cases[] = {
        { "link, reload, back",
            [&](MainWindowDriver &d) {
                d.typeAddress(QStringLiteral("http://a.example/"));
                d.click("SpeedButton3");
                d.browser->playLoad(QStringLiteral("http://a.example/"));
                d.browser->playLoad(QStringLiteral("http://a.example/link"));
                reload(d, "SpeedButton2");
                d.click("SpeedButton1");
                d.browser->playLoad(QStringLiteral("http://a.example/"));
            },
            2, 1, "forward" },
        { "reload at 3 and 2",
            [&](MainWindowDriver &d) {
                d.walkToSecondOfThreePages();
                reload(d, "Neuladen1");
            },
            3, 3, "back" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowDriver d;
        c.walk(d);
        EXPECT_EQ(d.form->navigation().history.HistoryCount, c.count);
        EXPECT_EQ(d.form->navigation().history.HistoryPosition, c.position);
        EXPECT_EQ(d.enabledCommands(), expected({ "always show stop reload", c.moves, PageTools }));
    }
}

TEST(Navigation, StopGivesTheSameResultByEitherControlInEveryPhase)
{
    struct Case {
        const char *name;
        const char *control;
        bool reload;
        bool committed;
        int count;
    };
    const Case cases[] = {
        { "button, next page awaited", "SpeedButton7", false, false, 1 },
        { "menu, next page awaited", "AbbruchderAnzeige1", false, false, 1 },
        { "button, next page showing", "SpeedButton7", false, true, 2 },
        { "menu, next page showing", "AbbruchderAnzeige1", false, true, 2 },
        { "button, reload awaited", "SpeedButton7", true, false, 1 },
        { "menu, reload showing", "AbbruchderAnzeige1", true, true, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowDriver d;
        d.typeAddress(QStringLiteral("http://a.example/"));
        d.click("SpeedButton3");
        d.browser->playLoad(QStringLiteral("http://a.example/"));
        const QString next = c.reload ? QStringLiteral("http://a.example/") : QStringLiteral("http://a.example/slow");
        if (c.reload)
            d.click("SpeedButton2");
        d.browser->playBeforeNavigate(next);
        if (c.committed)
            d.browser->playNavigateComplete(next);

        d.click(c.control);
        EXPECT_EQ(d.browser->calls.last(), QStringLiteral("Stop"));
        if (c.committed) // the partly loaded page completes
            d.browser->playDocumentComplete(next);

        EXPECT_TRUE(d.form->StatusBar1->currentMessage().isEmpty());
        EXPECT_EQ(d.enabledCommands(), expected({ "always show stop reload", c.count > 1 ? "back" : "", PageTools }));
        EXPECT_EQ(d.form->navigation().history.HistoryCount, c.count);
        EXPECT_EQ(d.form->navigation().history.HistoryPosition, c.count);
    }
}

TEST(Navigation, AMailLinkGoesToTheMailProgramAndLeavesThePageAsItWas)
{
    struct Case {
        const char *address;
        QStringList shell;
    };
    const Case cases[] = {
        { "mailto:redaktion@example.org", { QStringLiteral("open mailto:redaktion@example.org") } },
        { "MAILTO:leser@example.org?subject=Brief", { QStringLiteral("open MAILTO:leser@example.org?subject=Brief") } },
        { "tel:+49301234", {} },
        { "file-manager:/home", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        MainWindowDriver d;
        d.typeAddress(QStringLiteral("http://a.example/"));
        d.click("SpeedButton3");
        d.browser->playLoad(QStringLiteral("http://a.example/"));
        const QString states = d.enabledCommands();

        d.browser->playForeignAddress(QString::fromLatin1(c.address));

        EXPECT_EQ(d.program.shell->calls, c.shell);
        EXPECT_EQ(d.enabledCommands(), states);
        EXPECT_EQ(d.form->StatusBar1->currentMessage(), StatusComplete);
        EXPECT_EQ(d.form->Edit1->text(), QStringLiteral("http://a.example/"));
        EXPECT_EQ(d.form->navigation().history.HistoryCount, 1);
    }
}

TEST(Navigation, AddressesOfAnyLengthAreShownWhole)
{
    MainWindowDriver d;
    const QString address = QStringLiteral("http://a.example/?q=") + QString(40000, u'x');
    d.typeAddress(address);
    d.click("SpeedButton3");
    EXPECT_EQ(d.browser->calls.last(), QStringLiteral("Navigate ") + address);
    d.browser->playLoad(address + QStringLiteral("&mehr"));
    EXPECT_EQ(d.form->Edit1->text(), address + QStringLiteral("&mehr"));
}

TEST(Navigation, FrameDocumentCountsNothingButUpdatesBackForwardAndAddress)
{
    MainWindowDriver d;
    d.typeAddress(QStringLiteral("http://a.example/"));
    d.click("SpeedButton3");
    d.browser->playLoad(QStringLiteral("http://a.example/1"));
    d.browser->playLoad(QStringLiteral("http://a.example/2"));
    d.form->command(MainCommand::Back).setEnabled(false);

    d.browser->playBeforeNavigate(QStringLiteral("http://a.example/3"));
    d.browser->playDocumentComplete(QStringLiteral("http://a.example/frame"), WebBrowser::ReadyStateInteractive);

    EXPECT_EQ(d.form->navigation().history.HistoryCount, 2);
    EXPECT_TRUE(d.form->command(MainCommand::Back).isEnabled());
    EXPECT_EQ(d.form->Edit1->text(), QStringLiteral("http://a.example/frame"));
    EXPECT_FALSE(d.form->command(MainCommand::Download).isEnabled());
    EXPECT_EQ(d.form->StatusBar1->currentMessage(), StatusSearching);
}

TEST(Navigation, OfflineDocumentHangsUpAndClearsTheConnectionFlag)
{
    MainWindowDriver d;
    d.typeAddress(QStringLiteral("http://a.example/"));
    d.click("SpeedButton3");
    d.browser->playLoad(QStringLiteral("http://a.example/"));
    ASSERT_TRUE(d.form->session().connectionOpened());

    d.browser->setOffline(true);
    d.browser->playLoad(QStringLiteral("file:///tmp/offline/page.htm"));

    EXPECT_FALSE(d.form->session().connectionOpened());
    EXPECT_EQ(d.program.dialUp->calls.last(), QStringLiteral("InternetAutodialHangup 0"));
}

TEST(Navigation, StartPictureCompletesAsAFirstPage)
{
    MainWindowDriver d;
    d.browser->playLoad(QStringLiteral("file:///opt/lesarium/erde.jpg"));

    EXPECT_EQ(d.form->navigation().history.HistoryCount, 1);
    EXPECT_EQ(d.enabledCommands(), expected({ "always reload", PageTools }));
}

TEST(Navigation, RestartResetsTheListButtonsToTheirClosedLook)
{
    MainWindowDriver d;
    d.form->SpeedButton13->setToolTip(QStringLiteral("Schließen der Link-Liste..."));
    d.form->SpeedButton13->setAutoRaise(false);
    d.form->SpeedButton14->setToolTip(QStringLiteral("Schließen der Email-Liste..."));
    d.form->SpeedButton14->setAutoRaise(false);

    d.click("SpeedButton5");

    EXPECT_EQ(d.form->SpeedButton13->toolTip(), QStringLiteral("Alle Links der aktuell angezeigten Seite anlisten..."));
    EXPECT_TRUE(d.form->SpeedButton13->autoRaise());
    EXPECT_EQ(d.form->SpeedButton14->toolTip(),
        QStringLiteral("Alle Emailadressen der aktuell angezeigten Seite anlisten..."));
    EXPECT_TRUE(d.form->SpeedButton14->autoRaise());
    EXPECT_TRUE(d.browser->RegisterAsBrowser());
}

} // namespace
