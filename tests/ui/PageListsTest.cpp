// SPDX-License-Identifier: GPL-3.0-or-later
// The link list and the address list through the real windows with the fake browser: the command's states
// and hints, the messages, reading the page without waiting (and what may happen meanwhile), opening an
// entry, the windows' look and placement.

#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "fakes/FakePlatform.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString OpenedMessage = QStringLiteral("Erneutes Anklicken des oben liegenden (hervorgehobenen)\n\rButtons "
                                             "schließt diese Liste...\n\rDie Liste ist frei verschiebbar und läßt "
                                             "sich in der Größe\n\ranpassen.");

const QStringList PageLinks { "http://z.example/", "mailto:red@example.org", "javascript:void(0)", "https://a.example/",
    "http://z.example/", "MAILTO:Leser@Example.org", "http://w.example/?an=x@example.org",
    "file:///tmp/leser@rechner.htm", "Http://skip.example/" };

// One of the two lists with everything a test needs to know of it.
struct ListCase {
    const char *name;
    const char *button;
    const char *menuItem;
    bool links; // Form6 with ListBox2, else Form5 with ListBox3
    QString openHint;
    QString closeHint;
    QString emptyMessage;
    QStringList entries; // what PageLinks gives
    QStringList unusable; // a page without a usable link
};

const ListCase LinkList { "Links", "SpeedButton13", "AlleLinksderSeite1", true,
    "Alle Links der aktuell angezeigten Seite anlisten...", "Schließen der Link-Liste...",
    "Keine verwertbaren Links auf der aktuellen Seite...",
    { "http://w.example/?an=x@example.org", "http://z.example/", "https://a.example/" },
    { "mailto:a@example.org", "javascript:void(0)", "Http://x.example/" } };

const ListCase AddressList { "Addresses", "SpeedButton14", "AlleEmailadressenderSeite1", false,
    "Alle Emailadressen der aktuell angezeigten Seite anlisten...", "Schließen der Email-Liste...",
    "Keine verwertbaren Adressen auf der aktuellen Seite...",
    { "file:///tmp/leser@rechner.htm", "http://w.example/?an=x@example.org", "MAILTO:Leser@Example.org",
        "mailto:red@example.org" },
    { "http://a.example/", "https://b.example/", "javascript:void(0)" } };

class Driver {
public:
    explicit Driver(const ListCase &list)
        : list(list)
    {
        windows = std::make_unique<ProgramWindows>(program.platform());
        form().show();
        QApplication::setActiveWindow(&form());
        browser = program.browser;
        program.dialogs->messages.clear(); // start-up's own messages
        program.dialogs->messageOwners.clear();
    }

    TForm1 &form() const { return windows->Form1(); }
    PageListWindow &window() const
    {
        if (list.links)
            return windows->Form6();
        return windows->Form5();
    }
    QListWidget *listBox() const { return window().list(); }
    QToolButton *button() const { return form().findChild<QToolButton *>(QString::fromLatin1(list.button)); }
    QAction *menuItem() const { return form().findChild<QAction *>(QString::fromLatin1(list.menuItem)); }

    void loadPage(const QStringList &links, const QString &url = QStringLiteral("http://seite.example/"))
    {
        browser->links = links;
        browser->playLoad(url);
    }

    // A user reaches only enabled controls.
    void click()
    {
        ASSERT_TRUE(button()->isEnabled());
        button()->click();
    }
    void clickMenuItem()
    {
        ASSERT_TRUE(menuItem()->isEnabled());
        menuItem()->trigger();
    }

    // "button look | hint | list | window".
    QString state() const
    {
        return QStringLiteral("%1 | %2 | list %3 | window %4")
            .arg(button()->autoRaise() ? "flat" : "raised", button()->toolTip(),
                window().listShown() ? "shown" : "hidden", window().isVisible() ? "shown" : "hidden");
    }
    QString closed() const { return QStringLiteral("flat | %1 | list hidden | window hidden").arg(list.openHint); }
    QString reading() const { return QStringLiteral("raised | %1 | list hidden | window hidden").arg(list.closeHint); }
    QString open() const { return QStringLiteral("raised | %1 | list shown | window shown").arg(list.closeHint); }

    QStringList entries() const
    {
        QStringList texts;
        for (int row = 0; row < listBox()->count(); ++row)
            texts << listBox()->item(row)->text();
        return texts;
    }
    int reads() const { return int(browser->calls.count(QStringLiteral("readDocumentLinks"))); }
    QStringList &messages() const { return program.dialogs->messages; }

    const ListCase &list;
    FakeProgram program;
    std::unique_ptr<ProgramWindows> windows;
    FakeWebBrowser *browser = nullptr;
};

class PageListCommand : public testing::TestWithParam<ListCase> { };

std::string caseName(const testing::TestParamInfo<ListCase> &info)
{
    return info.param.name;
}

TEST_P(PageListCommand, OpensWithTheMessageEveryTimeAndClosesWithoutReading)
{
    Driver d(GetParam());
    EXPECT_EQ(d.state(), d.closed());
    EXPECT_FALSE(d.button()->isEnabled());
    d.loadPage(PageLinks);
    d.form().TreeView1->setFocus();

    d.click();
    EXPECT_EQ(d.state(), d.reading());
    EXPECT_EQ(d.reads(), 1);
    EXPECT_EQ(QApplication::focusWidget(), d.form().WebBrowser1View);
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.entries(), GetParam().entries);
    EXPECT_EQ(d.messages(), QStringList { OpenedMessage });
    // Over the list window, which stays on top of the main window.
    EXPECT_EQ(d.program.dialogs->messageOwners, QList<QWidget *> { &d.window() });

    d.clickMenuItem();
    EXPECT_EQ(d.state(), d.closed());
    EXPECT_EQ(d.reads(), 1);
    EXPECT_EQ(d.messages().size(), 1);

    d.clickMenuItem();
    EXPECT_EQ(d.reads(), 2);
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.messages(), QStringList({ OpenedMessage, OpenedMessage }));
}

TEST_P(PageListCommand, PageWithoutUsableLinksGivesTheMessageAndStaysClosed)
{
    Driver d(GetParam());
    d.loadPage(GetParam().unusable);
    d.click();
    d.browser->answerLinkReads();
    EXPECT_EQ(d.messages(), QStringList { GetParam().emptyMessage });
    EXPECT_EQ(d.program.dialogs->messageOwners, QList<QWidget *> { &d.form() });
    EXPECT_EQ(d.state(), d.closed());
    EXPECT_EQ(d.entries(), QStringList());
}

TEST_P(PageListCommand, SingleLinkIsListed)
{
    Driver d(GetParam());
    d.loadPage({ GetParam().entries.first() });
    d.click();
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.entries(), QStringList { GetParam().entries.first() });
}

TEST_P(PageListCommand, UnreadablePageReachesTheExceptionHandlerAndIsReadAgainNextTime)
{
    Driver d(GetParam());
    d.loadPage(PageLinks);
    d.browser->hasDocument = false;
    d.click();
    // A pending move that the exception handler repairs shows that the failure reached it.
    PageHistory &history = d.form().navigation().history;
    history.PendingMove = PageHistory::Move::Back;
    d.browser->answerLinkReads();
    EXPECT_EQ(history.PendingMove, PageHistory::Move::None);
    EXPECT_EQ(d.state(), d.reading());
    EXPECT_TRUE(d.messages().isEmpty());

    d.browser->hasDocument = true;
    d.click();
    EXPECT_EQ(d.reads(), 2);
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
}

TEST_P(PageListCommand, UsedAgainWhileReadingDropsTheRead)
{
    Driver d(GetParam());
    d.loadPage(PageLinks);
    d.click();
    auto firstRead = d.browser->takeLinkRead();
    d.click();
    EXPECT_EQ(d.state(), d.closed());
    firstRead(PageLinks);
    EXPECT_EQ(d.state(), d.closed());
    EXPECT_TRUE(d.messages().isEmpty());

    // Only the latest read counts, even when an older answer comes after it was made.
    d.click();
    d.click();
    d.click();
    EXPECT_EQ(d.browser->waitingLinkReads(), 2);
    auto olderRead = d.browser->takeLinkRead();
    olderRead(GetParam().unusable);
    EXPECT_EQ(d.state(), d.reading());
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.entries(), GetParam().entries);
    EXPECT_EQ(d.messages(), QStringList { OpenedMessage });
}

TEST_P(PageListCommand, PagesMovingWhileReadingDoNotDisturbTheAnswer)
{
    Driver d(GetParam());
    d.loadPage(PageLinks);
    d.click();
    d.browser->playBeforeNavigate(QStringLiteral("http://weiter.example/"));
    EXPECT_FALSE(d.button()->isEnabled());
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.entries(), GetParam().entries);
    EXPECT_FALSE(d.button()->isEnabled());

    d.browser->links = GetParam().unusable;
    d.browser->playNavigateComplete(QStringLiteral("http://weiter.example/"));
    d.browser->playDocumentComplete(QStringLiteral("http://weiter.example/"));
    EXPECT_TRUE(d.button()->isEnabled());
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.entries(), GetParam().entries);
}

TEST_P(PageListCommand, AnAnswerAfterTheWindowsAreGoneIsDropped)
{
    Driver d(GetParam());
    d.loadPage(PageLinks);
    d.click();
    auto read = d.browser->takeLinkRead();
    d.windows.reset();
    read(PageLinks);
    EXPECT_TRUE(d.messages().isEmpty());
}

TEST_P(PageListCommand, RestartResetsTheButtonButLeavesTheWindowOpen)
{
    Driver d(GetParam());
    d.loadPage(PageLinks);
    d.click();
    d.browser->answerLinkReads();
    d.form().findChild<QToolButton *>(QStringLiteral("SpeedButton5"))->click();
    EXPECT_EQ(d.state(), QStringLiteral("flat | %1 | list shown | window shown").arg(GetParam().openHint));
    EXPECT_FALSE(d.button()->isEnabled());

    d.loadPage({ "http://neu.example/", "mailto:neu@example.org" });
    d.click();
    EXPECT_EQ(d.state(), d.closed());
    EXPECT_EQ(d.reads(), 1);
    d.click();
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.entries().size(), 1);
}

TEST_P(PageListCommand, RestartWhileReadingStillShowsTheListAsOpen)
{
    Driver d(GetParam());
    d.loadPage(PageLinks);
    d.click();
    d.form().findChild<QAction *>(QStringLiteral("Neustart1"))->trigger();
    EXPECT_EQ(d.state(), d.closed());
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_FALSE(d.button()->isEnabled());
}

TEST_P(PageListCommand, BothListsAreIndependent)
{
    Driver d(GetParam());
    const ListCase &other = GetParam().links ? AddressList : LinkList;
    d.loadPage(PageLinks);
    d.click();
    auto *otherButton = d.form().findChild<QToolButton *>(QString::fromLatin1(other.button));
    otherButton->click();
    EXPECT_EQ(d.browser->waitingLinkReads(), 2);
    d.browser->answerLinkReads();
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(otherButton->toolTip(), other.closeHint);
    EXPECT_EQ(d.messages().size(), 2);
    d.click();
    EXPECT_EQ(d.state(), d.closed());
    EXPECT_EQ(otherButton->toolTip(), other.closeHint);
}

INSTANTIATE_TEST_SUITE_P(Lists, PageListCommand, testing::Values(LinkList, AddressList), caseName);

// Opening entries: Enter and double click on the first selected entry; nothing without a selection.
struct OpenCase {
    const char *name;
    const ListCase *list;
    const char *select; // empty: nothing selected
    const char *action; // enter, other-key, double-click
    QStringList browserCalls; // after the page load
    QStringList shellCalls;
};

class OpeningEntries : public testing::TestWithParam<OpenCase> { };

TEST_P(OpeningEntries, FollowsTheSelection)
{
    const OpenCase &c = GetParam();
    Driver d(*c.list);
    d.loadPage(PageLinks);
    d.click();
    d.browser->answerLinkReads();
    d.browser->calls.clear();
    QListWidget *list = d.listBox();
    const QList<QListWidgetItem *> items = list->findItems(QString::fromUtf8(c.select), Qt::MatchExactly);
    if (*c.select) {
        ASSERT_EQ(items.size(), 1);
        list->setCurrentItem(items.first());
    } else {
        list->clearSelection();
    }
    const QString action = QString::fromLatin1(c.action);
    if (action == u"enter")
        QTest::keyClick(list, Qt::Key_Return);
    else if (action == u"other-key")
        QTest::keyClick(list, Qt::Key_Space);
    else
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));

    EXPECT_EQ(d.browser->calls, c.browserCalls);
    EXPECT_EQ(d.program.shell->calls, c.shellCalls);
    EXPECT_EQ(d.state(), d.open());
}

INSTANTIATE_TEST_SUITE_P(Entries, OpeningEntries,
    testing::Values(
        OpenCase { "LinkByEnter", &LinkList, "http://z.example/", "enter", { "Navigate http://z.example/" }, {} },
        OpenCase { "LinkByDoubleClick", &LinkList, "https://a.example/", "double-click",
            { "Navigate https://a.example/" }, {} },
        OpenCase { "LinkEnterWithNothingSelected", &LinkList, "", "enter", {}, {} },
        OpenCase { "LinkOtherKey", &LinkList, "http://z.example/", "other-key", {}, {} },
        OpenCase {
            "MailByEnter", &AddressList, "mailto:red@example.org", "enter", {}, { "open mailto:red@example.org" } },
        OpenCase { "MailCapitalsByDoubleClick", &AddressList, "MAILTO:Leser@Example.org", "double-click", {},
            { "open MAILTO:Leser@Example.org" } },
        OpenCase { "WebLinkWithAtSign", &AddressList, "http://w.example/?an=x@example.org", "enter", {},
            { "open http://w.example/?an=x@example.org" } },
        OpenCase { "FileLinkListedButNeverOpened", &AddressList, "file:///tmp/leser@rechner.htm", "enter", {}, {} },
        OpenCase { "MailEnterWithNothingSelected", &AddressList, "", "enter", {}, {} },
        OpenCase { "MailOtherKey", &AddressList, "mailto:red@example.org", "other-key", {}, {} }),
    [](const testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

TEST(PageLists, OpenedLinkLoadsButTheListKeepsTheEarlierPage)
{
    Driver d(LinkList);
    d.loadPage(PageLinks);
    d.click();
    d.browser->answerLinkReads();
    d.listBox()->setCurrentRow(0);
    QTest::keyClick(d.listBox(), Qt::Key_Enter);
    ASSERT_EQ(d.browser->calls.last(), "Navigate " + LinkList.entries.first());
    d.loadPage({ "http://ganz-anders.example/" }, LinkList.entries.first());
    EXPECT_EQ(d.state(), d.open());
    EXPECT_EQ(d.entries(), LinkList.entries);
    EXPECT_EQ(d.listBox()->currentRow(), 0);
    EXPECT_TRUE(d.program.dialUp->calls.isEmpty());
}

TEST(PageLists, CommandsWithoutListWindowsEndInTheExceptionHandler)
{
    FakeProgram program;
    TForm1 form(program.platform());
    form.show();
    program.browser->playLoad(QStringLiteral("http://seite.example/"));
    form.navigation().history.PendingMove = PageHistory::Move::Forward;
    form.SpeedButton13->click();
    EXPECT_EQ(form.navigation().history.PendingMove, PageHistory::Move::None);
}

struct WindowCase {
    const char *name;
    bool links;
    const char *objectName;
    const char *listName;
    QString caption;
    QSize size;
    QString listHint;
};

class ListWindows : public testing::TestWithParam<WindowCase> { };

TEST_P(ListWindows, LookAsDesigned)
{
    const WindowCase &c = GetParam();
    FakeProgram program;
    ProgramWindows windows(program.platform());
    PageListWindow &window = c.links ? static_cast<PageListWindow &>(windows.Form6()) : windows.Form5();
    EXPECT_EQ(window.objectName(), QString::fromLatin1(c.objectName));
    EXPECT_EQ(window.windowTitle(), c.caption);
    EXPECT_EQ(window.size(), c.size);
    EXPECT_FALSE(window.isVisible());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));

    QListWidget *list = window.findChild<QListWidget *>(QString::fromLatin1(c.listName));
    ASSERT_EQ(list, window.list());
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(list->toolTip(), c.listHint);
    EXPECT_EQ(list->accessibleName(), c.listHint);
    EXPECT_EQ(list->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(list->font().pixelSize(), 11);
    EXPECT_EQ(list->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(200, 200, 200));

    window.setEntries({ "http://a.example/", "http://b.example/" });
    EXPECT_EQ(list->sizeHintForRow(0), 14);
    window.showList();
    EXPECT_EQ(list->geometry(), window.rect());

    // An open list must not hold up the end of the run.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QTimer::singleShot(3000, qApp, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, ListWindows,
    testing::Values(WindowCase { "Links", true, "Form6", "ListBox2", "Lesarium - Linkübersicht der aktuellen Webseite",
                        { 653, 250 }, "Ausführen des Links per Doppelklick..." },
        WindowCase { "Addresses", false, "Form5", "ListBox3", "Lesarium - Email-Liste der aktuellen Webseite",
            { 525, 202 }, "Der Email-Client wird per Doppelklick mit selektierter Adresse gestartet..." }),
    [](const testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.name); });

TEST(PageLists, AddressWindowFirstCentredThenInTheBottomRightCorner)
{
    Driver d(AddressList);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    d.loadPage(PageLinks);
    d.click();
    d.browser->answerLinkReads();
    TForm5 &window = d.windows->Form5();
    EXPECT_EQ(window.frameGeometry().center(), screen.center());

    d.click();
    d.click();
    d.browser->answerLinkReads();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry().bottomRight(), screen.bottomRight());

    // Where the user moves it, it stays until the next showing; size changes stay for the run.
    window.resize(400, 150);
    window.move(10, 10);
    d.click();
    d.click();
    d.browser->answerLinkReads();
    EXPECT_EQ(window.size(), QSize(400, 150));
    EXPECT_EQ(window.frameGeometry().bottomRight(), screen.bottomRight());
}

TEST(PageLists, LinkWindowCentredAndStaysWhereTheUserPutsIt)
{
    Driver d(LinkList);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TForm6 &window = d.windows->Form6();
    d.loadPage(PageLinks);
    d.click();
    d.browser->answerLinkReads();
    EXPECT_EQ(window.frameGeometry().center(), screen.center());
    window.move(20, 30);
    d.click();
    d.click();
    d.browser->answerLinkReads();
    EXPECT_EQ(window.pos(), QPoint(20, 30));
}

} // namespace
