// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own dialogs with the real browser: German requests naming the site, the tick that silences a
// page, and pages that ask in an endless loop, which never keep the reader from another paper or from ending.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "ProgramWindowsEndToEnd.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "fakes/StatusTexts.h"
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Kind = PageDialogRequest::Kind;

const QByteArray AlertLoop
    = "<html><body><h1>Endlos</h1><script>while (true) alert('Gewinnspiel!');</script></body></html>";

// The fakes' messages, with the real dialogs of the page.
class RealPageDialogs : public FakeDialogs {
public:
    std::unique_ptr<OpenPageDialog> openPageDialog(
        QWidget *browserView, const PageDialogRequest &request, PageDialogReply reply) override
    {
        return real_.openPageDialog(browserView, request, std::move(reply));
    }

private:
    QtDialogs real_ { nullptr };
};

// Runs the action once the condition holds, from whatever event loop runs then: a page dialog holds the page
// in a loop of its own, in which only timers reach the test.
void whenTrue(QObject *context, const std::function<bool()> &condition, const std::function<void()> &action)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, condition, action] {
        if (!condition())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(20);
}

class PageDialogsEndToEnd : public ProgramWindowsEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage("/fragen",
            "<html><body><h1>Fragen</h1><script>alert('Willkommen'); const ok = confirm('Weiter?');"
            "const name = prompt('Ihr Name?', 'Leser'); document.title = ok + '|' + name;</script></body></html>");
        server_.setPage("/endlos", AlertLoop);
        server_.setPage("/andere", "<html><body><h1>Andere Zeitung</h1></body></html>");
        server_.setPage("/meldung", "<html><body><h1>Meldung</h1><script>alert('Neu hier');</script></body></html>");
    }

    // With the real dialogs the page's dialog is the panel over the page; otherwise the fakes answer.
    void start(bool realDialogs = false)
    {
        platform_ = platform();
        if (realDialogs)
            platform_.dialogs = std::make_shared<RealPageDialogs>();
        openWindows(platform_);
    }

    QString url(const QString &path) const { return server_.url(path).toString(); }
    QString site() const { return QStringLiteral("127.0.0.1:%1").arg(server_.port()); }
    bool shows(const QString &path, const QString &text) const
    {
        return form().StatusBar1->currentMessage() == StatusComplete && form().Edit1->text() == url(path)
            && pageText(form().WebBrowser1View).contains(text);
    }

    void enter(const QString &path)
    {
        form().Edit1->setText(url(path));
        form().SpeedButton3->click();
    }

    LocalHttpServer server_;
    Platform platform_;
};

TEST_F(PageDialogsEndToEnd, AlertConfirmAndPromptAskInGermanNamingTheSiteAndAnswerThePage)
{
    start();
    fakes_.dialogs->pageAnswers = { pageAnswer(true), pageAnswer(true), pageAnswer(true, QStringLiteral("Anna")) };
    enter(QStringLiteral("/fragen"));
    ASSERT_TRUE(waitUntil([&] { return evaluateInPage(form().WebBrowser1View, "document.title").toString() != ""; }));
    EXPECT_EQ(evaluateInPage(form().WebBrowser1View, "document.title").toString(), QStringLiteral("true|Anna"));

    const QList<PageDialogRequest> &asked = fakes_.dialogs->pageDialogs;
    ASSERT_EQ(asked.size(), 3);
    const struct {
        Kind kind;
        QString message;
        bool tick;
    } expected[] = {
        { Kind::Alert, QStringLiteral("Willkommen"), false },
        { Kind::Confirm, QStringLiteral("Weiter?"), true },
        { Kind::Prompt, QStringLiteral("Ihr Name?"), true },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(asked[i].kind, expected[i].kind);
        EXPECT_EQ(asked[i].site, site());
        EXPECT_EQ(asked[i].message, expected[i].message);
        EXPECT_EQ(asked[i].offerSilence, expected[i].tick);
    }
    EXPECT_EQ(asked[2].defaultText, QStringLiteral("Leser"));
}

// The tick ticked at the confirm: the prompt after it gets no dialog and no text, the confirm's own answer
// stays the reader's. The next page asks again.
TEST_F(PageDialogsEndToEnd, SilencedPageGetsNoMoreDialogsUntilAnotherPageIsShown)
{
    start();
    fakes_.dialogs->pageAnswers = { pageAnswer(true), pageAnswer(true, {}, true) };
    enter(QStringLiteral("/fragen"));
    ASSERT_TRUE(waitUntil([&] { return evaluateInPage(form().WebBrowser1View, "document.title").toString() != ""; }));
    EXPECT_EQ(evaluateInPage(form().WebBrowser1View, "document.title").toString(), QStringLiteral("true|null"));
    EXPECT_EQ(fakes_.dialogs->pageDialogs.size(), 2);

    fakes_.dialogs->pageAnswers = { pageAnswer(true) };
    enter(QStringLiteral("/meldung"));
    ASSERT_TRUE(waitUntil([&] { return shows(QStringLiteral("/meldung"), QStringLiteral("Meldung")); }));
    ASSERT_EQ(fakes_.dialogs->pageDialogs.size(), 3);
    EXPECT_EQ(fakes_.dialogs->pageDialogs.last().message, QStringLiteral("Neu hier"));
    EXPECT_FALSE(fakes_.dialogs->pageDialogs.last().offerSilence);
}

// While the endless loop holds a dialog open, the reader shows another paper: the dialog closes unanswered
// and the other paper shows, complete.
TEST_F(PageDialogsEndToEnd, AnotherPaperClosesTheDialogOfAnEndlessLoopAndShows)
{
    start();
    enter(QStringLiteral("/endlos"));
    bool entered = false;
    whenTrue(
        &form(), [&] { return fakes_.dialogs->pageDialogOpen(); },
        [&] {
            entered = true;
            enter(QStringLiteral("/andere"));
        });
    ASSERT_TRUE(waitUntil([&] { return shows(QStringLiteral("/andere"), QStringLiteral("Andere Zeitung")); }));
    EXPECT_TRUE(entered);
    EXPECT_EQ(fakes_.dialogs->pageDialogsClosed, 1);
    EXPECT_FALSE(fakes_.dialogs->pageDialogOpen());
    const qsizetype asked = fakes_.dialogs->pageDialogs.size();
    settle(500);
    EXPECT_EQ(fakes_.dialogs->pageDialogs.size(), asked);
    EXPECT_EQ(form().StatusBar1->currentMessage(), StatusComplete);
}

// The endless loop silenced at its second alert goes on without dialogs, its answers given at once; showing
// another paper throws the looping page out, and the other paper shows, complete.
TEST_F(PageDialogsEndToEnd, AnotherPaperReplacesASilencedEndlessLoop)
{
    start();
    fakes_.dialogs->pageAnswers = { pageAnswer(true), pageAnswer(true, {}, true) };
    enter(QStringLiteral("/endlos"));
    ASSERT_TRUE(
        waitUntil([&] { return fakes_.dialogs->pageDialogs.size() == 2 && !fakes_.dialogs->pageDialogOpen(); }));

    enter(QStringLiteral("/andere"));

    ASSERT_TRUE(waitUntil([&] { return shows(QStringLiteral("/andere"), QStringLiteral("Andere Zeitung")); }));
    EXPECT_EQ(fakes_.dialogs->pageDialogs.size(), 2);
    EXPECT_EQ(fakes_.dialogs->pageDialogsClosed, 0);
}

// The real dialog over the page leaves the main window usable: its quit key and its close button end the
// program while the loop runs, closing the open dialog first.
TEST_F(PageDialogsEndToEnd, EndlessAlertLoopNeverKeepsTheReaderIn)
{
    const struct {
        const char *name;
        std::function<void(TForm1 &)> end;
    } ways[] = {
        { "close button", [](TForm1 &form) { form.close(); } },
        // The key goes where the focus is: into the dialog.
        { "Ctrl+Q",
            [](TForm1 &form) {
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &form, Qt::Key_Q, Qt::ControlModifier);
            } },
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        std::ofstream(folder_.path() / "Lesar.lr1").put('\n');
        start(true);
        enter(QStringLiteral("/endlos"));
        QWidget *seen = nullptr;
        whenTrue(
            &form(),
            [&] {
                return (seen = form().findChild<QWidget *>(QStringLiteral("PageDialog"))) != nullptr
                    && seen->isVisible();
            },
            [&] {
                form().activateWindow();
                way.end(form());
            });
        ASSERT_TRUE(waitUntil([&] { return platform_.quitRequest->requested(); }));
        ASSERT_NE(seen, nullptr);
        QWidget *open = form().findChild<QWidget *>(QStringLiteral("PageDialog"));
        EXPECT_TRUE(open == nullptr || !open->isVisible());
        windows_.reset();
    }
}

} // namespace
