// SPDX-License-Identifier: GPL-3.0-or-later
// Search on the page, print and copy in the real main window with the fake browser: what each command asks
// of the browser, which failures reach the exception handler, that no command changes a command state, and
// the picture the copy command leaves on the clipboard.

#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString FindCall = QStringLiteral("Exec {ed016940-bd5b-11cf-ba4e-00c04fd70816} 1 0");
const QString PrintCall = QStringLiteral("ExecWB 6 2");

// The main window with one page completely loaded, so that every page command is offered.
class PageShown : public FakeProgramWindow {
public:
    PageShown()
    {
        openWindow();
        browser->playLoad(QStringLiteral("http://a.example/"));
        browser->calls.clear();
        program.dialogs->messages.clear(); // the start-up's word about the missing catalogue
    }

    void click(const char *control) const { CommandStateChecks::click(*form, control); }

    // A pending move is what the exception handler repairs: its being cleared shows that the handler ran.
    void armExceptionWitness() const { form->navigation().history.PendingMove = PageHistory::Move::Back; }
    bool exceptionHandlerRan() const { return form->navigation().history.PendingMove == PageHistory::Move::None; }
};

TEST(PageCommands, EachControlAsksTheBrowserAndChangesNothingInTheWindow)
{
    struct Row {
        const char *control;
        bool hasDocument;
        QStringList calls;
    };
    const Row rows[] = {
        { "SpeedButton16", true, { QStringLiteral("Document"), FindCall } },
        { "SuchenaufderSeite1", true, { QStringLiteral("Document"), FindCall } },
        { "SpeedButton16", false, { QStringLiteral("Document") } },
        { "SuchenaufderSeite1", false, { QStringLiteral("Document") } },
        { "SpeedButton11", true, { PrintCall } },
        { "Seitedrucken1", true, { PrintCall } },
        { "SpeedButton18", true, {} },
        { "Seitekopieren1", true, {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.control) + (row.hasDocument ? "" : " without document"));
        PageShown page;
        page.browser->hasDocument = row.hasDocument;
        const QString states = CommandStateChecks::enabled(*page.form);
        const QString status = page.form->StatusBar1->currentMessage();
        const QString path = page.form->Panel1->text();

        page.click(row.control);

        EXPECT_EQ(page.browser->calls, row.calls);
        EXPECT_EQ(CommandStateChecks::enabled(*page.form), states);
        EXPECT_EQ(page.form->StatusBar1->currentMessage(), status);
        EXPECT_EQ(page.form->Panel1->text(), path);
        EXPECT_TRUE(page.program.dialogs->messages.isEmpty());
    }
}

TEST(PageCommands, OnlyTheFindDialogsOwnFailureStaysInTheCommand)
{
    struct Row {
        const char *name;
        bool FakeWebBrowser::*failure;
        const char *control;
        QStringList calls;
        bool reachesHandler;
    };
    const Row rows[] = {
        { "document unreadable", &FakeWebBrowser::documentFails, "SpeedButton16", { QStringLiteral("Document") },
            true },
        { "find dialog refused", &FakeWebBrowser::execFails, "SuchenaufderSeite1",
            { QStringLiteral("Document"), FindCall }, false },
        { "print refused by tool button", &FakeWebBrowser::execWBFails, "SpeedButton11", { PrintCall }, true },
        { "print refused by menu item", &FakeWebBrowser::execWBFails, "Seitedrucken1", { PrintCall }, true },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PageShown page;
        page.browser->*(row.failure) = true;
        page.armExceptionWitness();

        page.click(row.control);

        // The failing call is the last one: nothing is tried again, nor anything else after it.
        EXPECT_EQ(page.browser->calls, row.calls);
        EXPECT_EQ(page.exceptionHandlerRan(), row.reachesHandler);
        EXPECT_TRUE(page.program.dialogs->messages.isEmpty());
    }
}

// The engine makes the PDF after the command has returned: a job that fails at its end reaches the exception
// handler too, one that the printer took does not; neither shows anything.
TEST(PageCommands, APrintJobFailingAtItsEndReachesTheExceptionHandler)
{
    struct Row {
        const char *name;
        std::optional<QString> failure;
        bool reachesHandler;
    };
    const Row rows[] = {
        { "printer took the job", std::nullopt, false },
        { "printer refused the job", QStringLiteral("the printer refused the job: not accepting jobs"), true },
        { "engine made no PDF", QStringLiteral("the engine made no PDF of the page"), true },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        PageShown page;
        page.click("SpeedButton11");
        const QString states = CommandStateChecks::enabled(*page.form);
        page.armExceptionWitness();

        page.browser->playPrintFinished(row.failure);

        EXPECT_EQ(page.exceptionHandlerRan(), row.reachesHandler);
        EXPECT_EQ(CommandStateChecks::enabled(*page.form), states);
        EXPECT_TRUE(page.program.dialogs->messages.isEmpty());
    }
}

// The fake browser's view painted in one colour, with a marker pixel in its top-left and bottom-right corners.
void paintView(QWidget *view)
{
    const auto fill = [](QWidget *widget, QColor colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    };
    fill(view, QColor(200, 10, 10));
    for (QPoint corner : { QPoint(0, 0), QPoint(view->width() - 1, view->height() - 1) }) {
        auto *marker = new QWidget(view);
        marker->setGeometry(QRect(corner, QSize(1, 1)));
        fill(marker, corner.isNull() ? QColor(12, 34, 56) : QColor(1, 2, 3));
        marker->show();
    }
}

TEST(PageCommands, CopyLeavesExactlyThePictureOfTheBrowsersArea)
{
    for (const char *control : { "SpeedButton18", "Seitekopieren1" }) {
        SCOPED_TRACE(control);
        PageShown page;
        QWidget *view = page.form->WebBrowser1View;
        paintView(view);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

        page.click(control);

        const QMimeData *content = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(content, nullptr);
        EXPECT_FALSE(content->hasText());
        ASSERT_TRUE(content->hasImage());
        const QImage picture = qvariant_cast<QImage>(content->imageData());
        const qreal ratio = view->devicePixelRatioF();
        ASSERT_EQ(picture.size(), view->size() * ratio);
        EXPECT_EQ(picture.pixelColor(0, 0), QColor(12, 34, 56));
        EXPECT_EQ(picture.pixelColor(1, 1), QColor(200, 10, 10));
        EXPECT_EQ(picture.pixelColor(picture.width() - 2, picture.height() - 2), QColor(200, 10, 10));
        EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(1, 2, 3));
    }
}

} // namespace
