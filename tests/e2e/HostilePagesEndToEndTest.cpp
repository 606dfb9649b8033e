// SPDX-License-Identifier: GPL-3.0-or-later
// Pages that push the real program with the real browser: a script opening 200 windows, a page that never
// finishes loading, a page of 50,000 links and a page whose title is 10,000 characters long. Each time the
// program stays in one window, responds, and goes on to the next page.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "ModalWatchdog.h"
#include "PageAccess.h"
#include "ProgramWindowsEndToEnd.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "fakes/StatusTexts.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>

#include <cstdio>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr int WindowsOpened = 200;
constexpr int WebLinks = 40000;
constexpr int MailLinks = 10000;
constexpr int TitleLength = 10000;

QByteArray pageOfLinks()
{
    QByteArray html = "<html><head><title>Linkwueste</title></head><body>";
    html.reserve(4 * 1024 * 1024);
    for (int i = 0; i < WebLinks + MailLinks; ++i) {
        if (i % 5 == 4)
            html += "<a href='mailto:leser" + QByteArray::number(i) + "@zeitung.example'>Post</a> ";
        else
            html += "<a href='/artikel/" + QByteArray::number(i) + "'>Artikel</a> ";
    }
    return html + "</body></html>";
}

QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.insert(widget);
    }
    return windows;
}

int browserViews()
{
    int views = 0;
    for (QWidget *widget : QApplication::allWidgets())
        views += qobject_cast<QWebEngineView *>(widget) ? 1 : 0;
    return views;
}

class HostilePagesEndToEnd : public ProgramWindowsEndToEnd {
protected:
    void SetUp() override
    {
        QByteArray opener = "<html><body><h1>Fensterflut</h1><script>for (let i = 0; i < "
            + QByteArray::number(WindowsOpened) + "; ++i) window.open('/ziel?n=' + i);</script></body></html>";
        server_.setPage("/fenster", opener);
        server_.setPage("/ziel", "<html><head><title>Ziel</title></head><body><h1>Ziel</h1></body></html>");
        server_.setPage("/danach", "<html><body><h1>Danach</h1></body></html>");
        LocalHttpServer::Resource endless;
        endless.body = "<html><body><p>Anfang der Seite</p>";
        endless.holdMs = 120000;
        endless.tail = "</body></html>";
        server_.setResource("/endlos", endless);
        server_.setPage("/links", pageOfLinks());
        server_.setPage("/titel",
            "<html><head><title>" + QString(TitleLength, QChar(0x6F22)).toUtf8()
                + "</title></head><body><h1>Langer Titel</h1></body></html>");

        openWindows(platform());
    }

    QString url(const QString &path) const { return server_.url(path).toString(); }
    bool complete() const { return form().StatusBar1->currentMessage() == StatusComplete; }

    void enter(const QString &path)
    {
        form().Edit1->setText(url(path));
        form().SpeedButton3->click();
    }

    // Shows the page and waits until it is complete with the text in it.
    void show(const QString &path, const QString &text)
    {
        enter(path);
        ASSERT_TRUE(waitUntil([&] { return complete() && pageText(form().WebBrowser1View).contains(text); }))
            << path.toStdString();
    }

    // Times the list command from the click to the filled, shown list.
    double openList(QToolButton *button, PageListWindow &window)
    {
        QElapsedTimer timer;
        timer.start();
        button->click();
        EXPECT_TRUE(waitUntil([&] { return window.listShown(); }));
        return double(timer.nsecsElapsed()) / 1e6;
    }

    LocalHttpServer server_;
};

// The first window the script opens replaces its page in the program's own browser; the other 199 requests
// come from a page on its way out and load nothing. No window of its own opens, and the user's next page stays.
TEST_F(HostilePagesEndToEnd, WindowsOpenedByScriptShowInTheOwnBrowserAndLeaveTheNextPageAlone)
{
    const QSet<QWidget *> windowsBefore = visibleWindows();
    QElapsedTimer timer;
    timer.start();
    enter(QStringLiteral("/fenster"));
    // The new page shows within a few seconds, but the engine reports it complete only after 13 to 50 s
    // (the dropped windows' contents); the time is printed, not judged.
    ASSERT_TRUE(
        waitUntil([&] { return complete() && form().Edit1->text().startsWith(url(QStringLiteral("/ziel"))); }, 120000));
    const qint64 shownMs = timer.elapsed();
    // Complete means the new document is there: when the page that asked had just finished loading, the
    // address changed well before the new document showed.
    EXPECT_TRUE(pageText(form().WebBrowser1View).contains(u"Ziel"));
    std::printf("%d windows opened by script: the first shown in place after %lld ms; %d asked the server for "
                "their page\n",
        WindowsOpened, shownMs, server_.requestCount(QStringLiteral("/ziel")));
    // One, or two should a request overtake the new document's first sign of life.
    EXPECT_LE(server_.requestCount(QStringLiteral("/ziel")), 2);

    enter(QStringLiteral("/danach"));
    ASSERT_TRUE(waitUntil([&] { return complete() && form().Edit1->text() == url(QStringLiteral("/danach")); }));
    settle(3000);
    EXPECT_EQ(form().Edit1->text(), url(QStringLiteral("/danach")));
    EXPECT_TRUE(pageText(form().WebBrowser1View).contains(u"Danach"));
    EXPECT_TRUE(complete());
    EXPECT_EQ(visibleWindows(), windowsBefore);
    EXPECT_EQ(browserViews(), 1);
}

TEST_F(HostilePagesEndToEnd, PageThatNeverFinishesStopsAndTheNextOneShows)
{
    enter(QStringLiteral("/endlos"));
    ASSERT_TRUE(waitUntil([&] { return form().StatusBar1->currentMessage() == StatusFound; }));
    settle(1000);
    EXPECT_EQ(form().StatusBar1->currentMessage(), StatusFound);
    ASSERT_TRUE(form().SpeedButton7->isEnabled());

    // The event loop keeps turning while the page loads: a timer of the window fires at once.
    bool timerFired = false;
    QTimer::singleShot(0, &form(), [&] { timerFired = true; });
    ASSERT_TRUE(waitUntil([&] { return timerFired; }, 1000));

    form().SpeedButton7->click();
    EXPECT_TRUE(waitUntil([&] { return form().StatusBar1->currentMessage().isEmpty(); }, 5000))
        << form().StatusBar1->currentMessage().toStdString();
    show(QStringLiteral("/danach"), QStringLiteral("Danach"));
}

TEST_F(HostilePagesEndToEnd, FiftyThousandLinksFillBothListsAndTheyStayUsable)
{
    QElapsedTimer loading;
    loading.start();
    show(QStringLiteral("/links"), QStringLiteral("Artikel"));
    const double pageMs = double(loading.nsecsElapsed()) / 1e6;

    const double linksMs = openList(form().SpeedButton13, windows_->Form6());
    QListWidget *links = windows_->Form6().list();
    ASSERT_EQ(links->count(), WebLinks);
    const double addressesMs = openList(form().SpeedButton14, windows_->Form5());
    QListWidget *addresses = windows_->Form5().list();
    ASSERT_EQ(addresses->count(), MailLinks);
    std::printf("page of %d links: loaded in %.0f ms; link list of %d entries in %.0f ms; address list of %d "
                "entries in %.0f ms\n",
        WebLinks + MailLinks, pageMs, links->count(), linksMs, addresses->count(), addressesMs);

    // Both lists scroll to their ends, and the main window goes on to the next page.
    links->scrollToBottom();
    links->setCurrentRow(links->count() - 1);
    addresses->scrollToBottom();
    EXPECT_TRUE(links->currentItem()->text().startsWith(url(QStringLiteral("/artikel/"))));
    form().SpeedButton13->click();
    form().SpeedButton14->click();
    EXPECT_FALSE(windows_->Form6().listShown());
    EXPECT_FALSE(windows_->Form5().listShown());
    show(QStringLiteral("/danach"), QStringLiteral("Danach"));
}

// The title shows nowhere in the window; the download names the saved page after it, in a name that fits.
TEST_F(HostilePagesEndToEnd, TitleOfTenThousandCharactersLeavesTheWindowAndSavesUnderAFittingName)
{
    const QSize sizeBefore = form().size();
    const QString titleBefore = form().windowTitle();
    show(QStringLiteral("/titel"), QStringLiteral("Langer Titel"));

    EXPECT_EQ(form().size(), sizeBefore);
    EXPECT_EQ(form().windowTitle(), titleBefore);
    const QRect screen = form().screen()->availableGeometry();
    for (QWidget *window : visibleWindows())
        EXPECT_LE(window->width(), screen.width()) << window->objectName().toStdString();

    form().Panel1->setText(QStringLiteral("Testland / Nord / Tagesblatt"));
    EXPECT_FALSE(runClosingLeftDialog([this] { form().SpeedButton6->click(); })) << "the Save-As dialog stayed open";

    const std::filesystem::path pageFolder = folder_.path() / "offline" / "Testland-Nord-Tagesblatt";
    std::set<std::string> saved;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(pageFolder, error)) {
        if (entry.path().extension() == ".htm")
            saved.insert(entry.path().filename().string());
    }
    ASSERT_EQ(saved.size(), 1U);
    const std::string name = *saved.begin();
    EXPECT_LE(name.size(), 255U);
    EXPECT_EQ(name.rfind(QString(10, QChar(0x6F22)).toStdString(), 0), 0U) << name;
    EXPECT_NE(name.find("20080314.htm"), std::string::npos) << name;
}

} // namespace
