// SPDX-License-Identifier: GPL-3.0-or-later
// A page's requests for permissions with the real browser: location, notifications, camera and microphone are
// refused at once without a question; a video's full screen is granted and Escape leaves it; the page's own
// print request asks in German and then prints with the program's print command.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "PrivateCups.h"
#include "ProgramWindowsEndToEnd.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "fakes/StatusTexts.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each request writes its answer into the page's title list; one that stays unanswered writes nothing.
const QByteArray AskingPage = R"html(<html><body><h1>Eilmeldungen</h1><script>
const answers = {};
const note = (name, value) => { answers[name] = value; document.title = JSON.stringify(answers); };
navigator.geolocation.getCurrentPosition(() => note('ort', 'erlaubt'), e => note('ort', 'abgelehnt ' + e.code));
Notification.requestPermission().then(p => note('meldungen', p));
navigator.mediaDevices.getUserMedia({ video: true }).then(() => note('kamera', 'erlaubt'),
    e => note('kamera', e.name));
navigator.mediaDevices.getUserMedia({ audio: true }).then(() => note('mikrofon', 'erlaubt'),
    e => note('mikrofon', e.name));
</script></body></html>)html";

const QByteArray VideoPage = R"html(<html><body><h1>Video</h1>
<div id="film" style="width:320px;height:180px;background:#333"></div>
<button id="vollbild" style="width:200px;height:60px" onclick="document.getElementById('film').requestFullscreen()
    .then(() => document.title = 'voll', e => document.title = 'verweigert ' + e.name)">Vollbild</button>
</body></html>)html";

const QByteArray PrintingPage = R"html(<html><body><h1>Druckausgabe</h1>
<button id="drucken" style="width:200px;height:60px" onclick="window.print()">Drucken</button></body></html>)html";

class PagePermissionsEndToEnd : public ProgramWindowsEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage(QStringLiteral("/fragt"), AskingPage);
        server_.setPage(QStringLiteral("/video"), VideoPage);
        server_.setPage(QStringLiteral("/druck"), PrintingPage);
        openWindows(platform());
    }

    QString title() const
    {
        return evaluateInPage(form().WebBrowser1View, QStringLiteral("document.title")).toString();
    }

    void show(const QString &path)
    {
        form().Edit1->setText(server_.url(path).toString());
        form().SpeedButton3->click();
        ASSERT_TRUE(waitUntil([&] {
            return form().StatusBar1->currentMessage() == StatusComplete
                && form().Edit1->text() == server_.url(path).toString();
        }));
    }

    LocalHttpServer server_;
};

TEST_F(PagePermissionsEndToEnd, LocationNotificationsCameraAndMicrophoneAreRefusedAtOnceWithoutAQuestion)
{
    show(QStringLiteral("/fragt"));
    ASSERT_TRUE(waitUntil([&] { return title().count(QLatin1Char(':')) == 4; }, 10000)) << title().toStdString();
    const QString answers = title();
    EXPECT_TRUE(answers.contains(QStringLiteral("\"ort\":\"abgelehnt 1\""))) << answers.toStdString();
    EXPECT_TRUE(answers.contains(QStringLiteral("\"meldungen\":\"denied\""))) << answers.toStdString();
    // Without a camera or microphone (as under Xvfb) the engine may answer that none exists before it asks;
    // either way the page gets no device and no question.
    EXPECT_FALSE(answers.contains(QStringLiteral("\"kamera\":\"erlaubt\""))) << answers.toStdString();
    EXPECT_FALSE(answers.contains(QStringLiteral("\"mikrofon\":\"erlaubt\""))) << answers.toStdString();
    EXPECT_TRUE(fakes_.dialogs->pageDialogs.isEmpty());
}

QWidget *fullScreenWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("BrowserFullScreen") && window->isVisible())
            return window;
    }
    return nullptr;
}

// The reader's click on the video's button takes the page to the whole screen; Escape brings it back into the
// main window and does nothing else: the page is still there, complete.
TEST_F(PagePermissionsEndToEnd, VideoGoesFullScreenAndEscapeOnlyLeavesIt)
{
    show(QStringLiteral("/video"));
    clickElement(form().WebBrowser1View, QStringLiteral("vollbild"));
    ASSERT_TRUE(waitUntil([&] { return title() == QStringLiteral("voll"); }, 10000)) << title().toStdString();
    ASSERT_TRUE(waitUntil([&] { return fullScreenWindow() != nullptr; }));
    QWidget *frame = fullScreenWindow();
    EXPECT_TRUE(frame->isFullScreen());
    EXPECT_TRUE(waitUntil([&] { return frame->geometry() == frame->screen()->geometry(); }))
        << frame->width() << "x" << frame->height();
    EXPECT_EQ(form().WebBrowser1View->window(), frame);

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : frame, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return fullScreenWindow() == nullptr; }));
    EXPECT_EQ(form().WebBrowser1View->window(), &form());
    EXPECT_TRUE(form().WebBrowser1View->isVisible());
    EXPECT_TRUE(waitUntil([&] {
        return evaluateInPage(form().WebBrowser1View, QStringLiteral("document.fullscreenElement === null")).toBool();
    }));
    EXPECT_EQ(form().StatusBar1->currentMessage(), StatusComplete);
    EXPECT_TRUE(pageText(form().WebBrowser1View).contains(QStringLiteral("Video")));
}

// The page's print request asks the reader; yes prints the page on the default printer as the print command
// does, no prints nothing.
TEST_F(PagePermissionsEndToEnd, PagesPrintRequestAsksAndThenUsesTheProgramsPrintCommand)
{
    PrivateCups cups(PrivateCups::Printers::CupsPdf);
    ASSERT_TRUE(cups.error().isEmpty()) << cups.error().toStdString();
    show(QStringLiteral("/druck"));

    PageDialogAnswer no;
    PageDialogAnswer yes;
    yes.accepted = true;
    for (const PageDialogAnswer &answer : { no, yes }) {
        SCOPED_TRACE(answer.accepted ? "yes" : "no");
        fakes_.dialogs->pageDialogs.clear();
        fakes_.dialogs->pageAnswers = { answer };
        clickElement(form().WebBrowser1View, QStringLiteral("drucken"));
        ASSERT_TRUE(waitUntil([&] { return !fakes_.dialogs->pageDialogs.isEmpty(); }, 10000));
        const PageDialogRequest asked = fakes_.dialogs->pageDialogs.first();
        EXPECT_EQ(asked.kind, PageDialogRequest::Kind::Print);
        EXPECT_EQ(asked.site, QStringLiteral("127.0.0.1:%1").arg(server_.port()));
        if (answer.accepted) {
            EXPECT_TRUE(waitUntil([&] { return cups.spooledDocuments().size() == 1; }));
        } else {
            settle(1000);
        }
        EXPECT_EQ(cups.spooledDocuments().size(), answer.accepted ? 1 : 0);
    }
    EXPECT_TRUE(cups.waitForJobsDone(30000));
}

} // namespace
