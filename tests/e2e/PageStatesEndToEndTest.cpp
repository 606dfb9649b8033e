// SPDX-License-Identifier: GPL-3.0-or-later
// The page states of the real main window with the real browser along pages that challenge them: frames
// that come late or never, a link inside a frame, a mail link, reload and stop by button and by menu.
// For each: the status texts in order, the command states and the page history afterwards.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

namespace {

using CommandStateChecks::expected;
using CommandStateChecks::PageTools;

// Open to the table's actions, which act on the fixture.
class PageStatesEndToEnd : public MainWindowEndToEnd {
public:
    using MainWindowEndToEnd::form_;
    using MainWindowEndToEnd::MainWindowEndToEnd;

    void SetUp() override
    {
        server_.setPage("/zeitung",
            "<html><body><h1>Tagesblatt</h1><a id='post' href='mailto:redaktion@example.org'>Post</a>"
            " <a id='ferne' href='tel:+49301234'>Anruf</a> <a id='langsam' href='/langsam'>langsam</a></body></html>");
        server_.setPage("/spaeterRahmen",
            "<html><body><h1>Werbung folgt</h1><script>window.onload = () => setTimeout(() => {"
            " const f = document.createElement('iframe'); f.src = '/rahmen'; document.body.appendChild(f); }, 1500);"
            "</script></body></html>");
        server_.setPage("/stummerRahmen",
            "<html><body><h1>Werbung folgt</h1><script>window.onload = () => setTimeout(() => {"
            " const f = document.createElement('iframe'); f.src = '/stumm'; document.body.appendChild(f); }, 300);"
            "</script></body></html>");
        server_.setPage(
            "/mitRahmen", "<html><body><h1>Mit Rahmen</h1><iframe id='r' src='/rahmen'></iframe></body></html>");
        server_.setPage("/rahmen", "<html><body><a id='innen' href='/rahmen2'>weiter im Rahmen</a></body></html>");
        server_.setPage("/rahmen2", "<html><body>Rahmen 2</body></html>");
        LocalHttpServer::Resource silent;
        silent.delayMs = 120000;
        server_.setResource("/stumm", silent);
        LocalHttpServer::Resource slowFrame;
        slowFrame.body = "<html><body>Rahmen spät</body></html>";
        slowFrame.delayMs = 2500;
        server_.setResource("/langsamerRahmen", slowFrame);
        server_.setPage("/langsamGerahmt",
            "<html><body><h1>Rahmen langsam</h1><iframe src='/langsamerRahmen'></iframe></body></html>");
        LocalHttpServer::Resource slow;
        slow.body = "<html><body>endlich</body></html>";
        slow.delayMs = 60000;
        server_.setResource("/langsam", slow);
        LocalHttpServer::Resource held;
        held.body = "<html><body><p>Anfang der Seite</p>";
        held.holdMs = 60000;
        held.tail = "</body></html>";
        server_.setResource("/gehalten", held);
        LocalHttpServer::Resource late;
        late.body = "<html><body>spät beantwortet</body></html>";
        late.delayMs = 2000;
        server_.setResource("/spaet", late);

        openMainWindow(platform());
        QObject::connect(form_->StatusBar1, &QStatusBar::messageChanged, form_.get(),
            [this](const QString &text) { statuses_ << text; });
    }

    QString url(const QString &path) const { return server_.url(path).toString(); }
    PageHistory &history() const { return form_->navigation().history; }
    bool statusIs(const QString &text) const { return form_->StatusBar1->currentMessage() == text; }

    // Shows the page by the tool button and waits until it is complete as the first page.
    void showPage(const QString &path)
    {
        form_->Edit1->setText(url(path));
        form_->SpeedButton3->click();
        ASSERT_TRUE(waitUntil([&] { return statusIs(StatusComplete) && history().HistoryCount == 1; }))
            << path.toStdString();
        statuses_.clear();
    }

    LocalHttpServer server_;
    QStringList statuses_;
};

TEST_F(PageStatesEndToEnd, FramesMailLinksReloadAndStopLeaveTheStatesOfTheirPage)
{
    struct Row {
        const char *name;
        const char *page;
        // What the user does once the page is complete; it returns when the result is there to be seen.
        std::function<void(PageStatesEndToEnd &)> action;
        QStringList statuses;
        const char *states;
        int count;
        int position;
        QStringList shell;
    };
    const QString all = QStringLiteral("always show stop reload ") + PageTools;
    const auto wait = [](int ms) { return [ms](PageStatesEndToEnd &) { settle(ms); }; };
    const auto clickInPage = [](const char *id, int ms) {
        return [id, ms](PageStatesEndToEnd &t) {
            clickElement(t.form_->WebBrowser1View, QString::fromLatin1(id));
            settle(ms);
        };
    };
    const auto untilStatus = [](std::function<void(PageStatesEndToEnd &)> before, QString status) {
        return [before, status](PageStatesEndToEnd &t) {
            before(t);
            // A new status of this load, not the one the page had before it.
            ASSERT_TRUE(waitUntil([&] { return !t.statuses_.isEmpty() && t.statuses_.last() == status; }))
                << status.toStdString();
            settle(300);
        };
    };
    const auto reloadBy = [](bool menu) {
        return [menu](PageStatesEndToEnd &t) { menu ? t.form_->Neuladen1->trigger() : t.form_->SpeedButton2->click(); };
    };
    const auto stopBy = [](bool menu) {
        return [menu](PageStatesEndToEnd &t) {
            menu ? t.form_->AbbruchderAnzeige1->trigger() : t.form_->SpeedButton7->click();
            settle(1000);
        };
    };
    const auto then
        = [](std::function<void(PageStatesEndToEnd &)> first, std::function<void(PageStatesEndToEnd &)> second) {
              return [first, second](PageStatesEndToEnd &t) {
                  first(t);
                  second(t);
              };
          };
    // While the slow frame is still awaited, the page has been found and shows: then it completes.
    const auto foundWhileFrameLoads = [](std::function<void(PageStatesEndToEnd &)> start) {
        return [start](PageStatesEndToEnd &t) {
            const int asked = t.server_.requestCount("/langsamerRahmen");
            start(t);
            ASSERT_TRUE(waitUntil([&] { return t.server_.requestCount("/langsamerRahmen") == asked + 1; }));
            settle(300);
            EXPECT_TRUE(t.statusIs(StatusFound)) << t.form_->StatusBar1->currentMessage().toStdString();
            ASSERT_TRUE(waitUntil([&] { return t.statusIs(StatusComplete); }));
        };
    };
    const Row rows[] = {
        { "frame added 1.5 s after completion", "/spaeterRahmen", wait(3000), {}, "", 1, 1, {} },
        { "frame added after completion never answers", "/stummerRahmen", wait(2000), {}, "", 1, 1, {} },
        { "link clicked inside a frame", "/mitRahmen",
            [](PageStatesEndToEnd &t) {
                evaluateInPage(t.form_->WebBrowser1View,
                    "document.getElementById('r').contentDocument.getElementById('innen').click(); true");
                ASSERT_TRUE(waitUntil([&] { return t.server_.requestCount("/rahmen2") == 1; }));
                settle(1000);
            },
            {}, "", 1, 1, {} },
        { "mail link", "/zeitung", clickInPage("post", 1500), {}, "", 1, 1,
            { QStringLiteral("open mailto:redaktion@example.org") } },
        { "link of another foreign scheme", "/zeitung", clickInPage("ferne", 1500), {}, "", 1, 1, {} },
        { "reload by button", "/zeitung", untilStatus(reloadBy(false), StatusComplete),
            { StatusSearching, StatusFound, StatusComplete }, "", 1, 1, {} },
        { "reload by menu of a page with a slow frame", "/langsamGerahmt", foundWhileFrameLoads(reloadBy(true)),
            { StatusSearching, StatusFound, StatusComplete }, "", 1, 1, {} },
        { "page with a slow frame shown by menu", "/zeitung", foundWhileFrameLoads([](PageStatesEndToEnd &t) {
             t.form_->Edit1->setText(t.url("/langsamGerahmt"));
             t.form_->AnzeigederSeite1->trigger();
         }),
            { StatusSearching, StatusFound, StatusComplete }, "", 1, 1, {} },
        { "stop by button while the next page is awaited", "/zeitung",
            then(untilStatus(clickInPage("langsam", 0), StatusSearching), stopBy(false)),
            { StatusSearching, QString() }, "", 1, 1, {} },
        { "stop by menu while the next page shows its beginning", "/zeitung",
            then(untilStatus(
                     [](PageStatesEndToEnd &t) {
                         t.form_->Edit1->setText(t.url("/gehalten"));
                         t.form_->AnzeigederSeite1->trigger();
                     },
                     StatusFound),
                stopBy(true)),
            { StatusSearching, StatusFound, QString() }, "", 1, 1, {} },
        { "stop by menu during a reload", "/spaet", then(untilStatus(reloadBy(true), StatusSearching), stopBy(true)),
            { StatusSearching, QString() }, "", 1, 1, {} },
        { "stop by button during a reload", "/spaet",
            then(untilStatus(reloadBy(false), StatusSearching), stopBy(false)), { StatusSearching, QString() }, "", 1,
            1, {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        fakes_.shell->calls.clear();
        showPage(QString::fromLatin1(row.page));
        const QString statusBefore = form_->StatusBar1->currentMessage();
        row.action(*this);

        EXPECT_EQ(statuses_, row.statuses);
        EXPECT_EQ(form_->StatusBar1->currentMessage(), row.statuses.isEmpty() ? statusBefore : row.statuses.last());
        EXPECT_EQ(
            CommandStateChecks::enabled(*form_), expected({ *row.states ? row.states : all.toLatin1().constData() }));
        EXPECT_EQ(history().HistoryCount, row.count);
        EXPECT_EQ(history().HistoryPosition, row.position);
        EXPECT_EQ(fakes_.shell->calls, row.shell);
    }
}

// With the start picture in the program folder, the first newspaper replaces a local page: the engine
// swaps its widget, and the focus must stay a plain focus of the browser, not move on as by Tab.
class FirstShowEndToEnd : public PageStatesEndToEnd {
public:
    FirstShowEndToEnd()
        : PageStatesEndToEnd({ "LRhlp1.exe", "LRhlp2.exe", "erde.jpg" })
    {
    }
};

TEST_F(FirstShowEndToEnd, TheFirstShowAfterTheStartPictureFocusesTheBrowserAndNoLink)
{
    ASSERT_TRUE(waitUntil([&] { return statusIs(StatusComplete); }));
    showPage("/zeitung");
    settle(500);
    QWidget *focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && form_->WebBrowser1View->isAncestorOf(focus));
    EXPECT_EQ(
        evaluateInPage(form_->WebBrowser1View, "document.activeElement.tagName").toString().toStdString(), "BODY");
}

} // namespace
