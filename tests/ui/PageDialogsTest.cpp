// SPDX-License-Identifier: GPL-3.0-or-later
// The page's questions in the real main window with the fake browser and the fake dialogs: the tick offered
// from the page's second dialog on, a ticked page answered at once with the answer of each kind, a new document
// that may ask again, and a dialog closed by a command of the program, which answers cancel.

#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Kind = PageDialogRequest::Kind;

const QString Site = QStringLiteral("a.example");

PageDialogRequest question(Kind kind)
{
    PageDialogRequest asked;
    asked.kind = kind;
    asked.site = Site;
    asked.message = QStringLiteral("Gewinnspiel!");
    if (kind == Kind::Prompt)
        asked.defaultText = QStringLiteral("Leser");
    return asked;
}

// The main window with a page of a.example on screen.
class PageAsks : public FakeProgramWindow {
public:
    PageAsks()
    {
        openWindow();
        browser->playLoad(QStringLiteral("http://a.example/"));
    }

    // The page asks; the reader answers the dialog it gets.
    void askAndAnswer(Kind kind, const PageDialogAnswer &answer)
    {
        browser->playPageDialog(question(kind));
        EXPECT_TRUE(program.dialogs->answerPageDialog(answer)) << "no dialog for kind " << int(kind);
    }
    void silence()
    {
        askAndAnswer(Kind::Alert, pageAnswer(true));
        askAndAnswer(Kind::Confirm, pageAnswer(true, {}, true));
    }

    const QList<PageDialogRequest> &shown() const { return program.dialogs->pageDialogs; }
    const QList<PageDialogAnswer> &answers() const { return browser->pageDialogAnswers; }
};

TEST(PageDialogs, TheSecondDialogOffersTheTickAndEachAnswerReachesThePage)
{
    PageAsks page;
    page.askAndAnswer(Kind::Alert, pageAnswer(true));
    page.askAndAnswer(Kind::Confirm, pageAnswer(false));
    page.askAndAnswer(Kind::Prompt, pageAnswer(true, QStringLiteral("Anna")));

    const struct {
        Kind kind;
        bool tick;
        bool accepted;
    } expected[] = { { Kind::Alert, false, true }, { Kind::Confirm, true, false }, { Kind::Prompt, true, true } };
    ASSERT_EQ(page.shown().size(), 3);
    ASSERT_EQ(page.answers().size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.shown()[i].kind, expected[i].kind);
        EXPECT_EQ(page.shown()[i].site, Site);
        EXPECT_EQ(page.shown()[i].message, QStringLiteral("Gewinnspiel!"));
        EXPECT_EQ(page.shown()[i].offerSilence, expected[i].tick);
        EXPECT_EQ(page.answers()[i].accepted, expected[i].accepted);
    }
    EXPECT_EQ(page.shown()[2].defaultText, QStringLiteral("Leser"));
    EXPECT_EQ(page.answers()[2].text, QStringLiteral("Anna"));
}

// The tick ticked at the confirm: that answer stays the reader's, and every later question gets its answer at
// once, without a dialog: no, no text (not even the one the page proposed), no printing, but leaving allowed.
TEST(PageDialogs, ATickedPageIsAnsweredAtOnceWithTheAnswerOfEachKind)
{
    const struct {
        const char *name;
        Kind kind;
        bool accepted;
    } rows[] = {
        { "alert", Kind::Alert, false },
        { "confirm", Kind::Confirm, false },
        { "prompt", Kind::Prompt, false },
        { "leave page", Kind::LeavePage, true },
        { "print", Kind::Print, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PageAsks page;
        page.silence();

        page.browser->playPageDialog(question(row.kind));

        EXPECT_EQ(page.shown().size(), 2);
        EXPECT_FALSE(page.program.dialogs->pageDialogOpen());
        ASSERT_EQ(page.answers().size(), 3);
        EXPECT_TRUE(page.answers()[1].accepted);
        EXPECT_EQ(page.answers()[2].accepted, row.accepted);
        EXPECT_TRUE(page.answers()[2].text.isEmpty());
    }
}

// Only a new document may ask afresh, without the tick; a move inside the document leaves the page as it was.
TEST(PageDialogs, ANewDocumentMayAskAgainAsItsFirstDialog)
{
    const auto newDocument = [](FakeWebBrowser &browser) { browser.playDocumentCreated(); };
    const auto moveInside = [](FakeWebBrowser &browser) {
        browser.playNavigateComplete(QStringLiteral("http://a.example/#unten"));
        browser.playDocumentComplete(QStringLiteral("http://a.example/#unten"));
    };
    const struct {
        const char *name;
        bool silenced;
        std::function<void(FakeWebBrowser &)> between;
        bool dialog;
        bool tick;
    } rows[] = {
        { "new document after one dialog", false, newDocument, true, false },
        { "new document after the tick", true, newDocument, true, false },
        { "move inside the document after one dialog", false, moveInside, true, true },
        { "move inside the document after the tick", true, moveInside, false, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PageAsks page;
        if (row.silenced)
            page.silence();
        else
            page.askAndAnswer(Kind::Alert, pageAnswer(true));
        const qsizetype before = page.shown().size();
        row.between(*page.browser);

        page.browser->playPageDialog(question(Kind::Alert));

        ASSERT_EQ(page.program.dialogs->pageDialogOpen(), row.dialog);
        if (row.dialog) {
            ASSERT_EQ(page.shown().size(), before + 1);
            EXPECT_EQ(page.shown().last().offerSilence, row.tick);
        } else {
            EXPECT_EQ(page.shown().size(), before);
            EXPECT_EQ(page.answers().size(), before + 1);
        }
    }
}

// The reader stops the load while the page's first question is open: the dialog closes and the page gets
// cancel. An answer nobody gave does not count: the page's next dialog is still its first.
TEST(PageDialogs, ADialogClosedByACommandAnswersCancelAndDoesNotCount)
{
    PageAsks page;
    page.browser->playPageDialog(question(Kind::Confirm));
    ASSERT_TRUE(page.program.dialogs->pageDialogOpen());

    CommandStateChecks::click(*page.form, "SpeedButton7");

    EXPECT_FALSE(page.program.dialogs->pageDialogOpen());
    EXPECT_EQ(page.program.dialogs->pageDialogsClosed, 1);
    ASSERT_EQ(page.answers().size(), 1);
    EXPECT_FALSE(page.answers()[0].accepted);
    page.browser->playPageDialog(question(Kind::Alert));
    ASSERT_EQ(page.shown().size(), 2);
    EXPECT_FALSE(page.shown().last().offerSilence);
}

} // namespace
