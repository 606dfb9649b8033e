// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom with the real browser on served pages: the keys pressed with the focus inside the page change what
// the engine shows, the zoom of a site is given to its pages after a move inside the page and with a frame of
// another site, not to another site, and comes back in a new main window on the same settings; Ctrl+0 returns
// to the page's own size and forgets it. Ctrl with the mouse wheel steps the same way.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "ProgramWindowsEndToEnd.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "fakes/StatusTexts.h"
#include "platform/SettingsFile.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWheelEvent>

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A page 1000 CSS pixels wide at its own size; a frame from the other host name of the same server.
QByteArray articlePage(quint16 port)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Artikel</title></head><body>"
                          "<input id=\"feld\" value=\"Suche\">"
                          "<iframe src=\"http://localhost:%1/rahmen\" width=\"300\" height=\"100\"></iframe>"
                          "<div style=\"height: 3000px\"></div><h2 id=\"unten\">Unten</h2></body></html>")
        .arg(port)
        .toUtf8();
}

class PageZoomEndToEnd : public ProgramWindowsEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage(QStringLiteral("/artikel"), articlePage(server_.port()));
        server_.setPage(QStringLiteral("/rahmen"), "<html><body>Rahmen</body></html>");
        platform_ = platform();
        platform_.settings = std::make_shared<SettingsFile>(settingsFile());
        openWindow();
    }

    std::filesystem::path settingsFile() const { return SettingsFile::in(config_.path().toStdString()); }

    // A new set of windows on the same settings, as after the program was started again.
    void openWindow()
    {
        openWindows(platform_);
        QApplication::setActiveWindow(&form());
    }

    QWidget *view() const { return form().WebBrowser1View; }
    double zoom() const { return pageOf(view())->zoomFactor(); }
    // How wide the page's window is in CSS pixels: the engine's own sign of the zoom it shows.
    double innerWidth() const { return evaluateInPage(view(), QStringLiteral("window.innerWidth")).toDouble(); }

    void show(const char *host)
    {
        form().StatusBar1->clearMessage();
        form().Edit1->setText(QStringLiteral("http://%1:%2/artikel").arg(QLatin1String(host)).arg(server_.port()));
        form().SpeedButton3->click();
        ASSERT_TRUE(waitUntil([&] { return form().StatusBar1->currentMessage() == StatusComplete; }));
    }

    // Clicks into the page's text field, so the keys go to the page as the reader types them.
    void focusPage()
    {
        clickElement(view(), QStringLiteral("feld"));
        ASSERT_TRUE(waitUntil([&] {
            QWidget *focus = QApplication::focusWidget();
            return focus && view()->isAncestorOf(focus)
                && evaluateInPage(view(), QStringLiteral("document.activeElement.id")).toString()
                == QStringLiteral("feld");
        }));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    bool zoomShown(double expected, double widthAtOwnSize)
    {
        return waitUntil([&] {
            return std::abs(zoom() - expected) < 0.001 && std::abs(innerWidth() * expected - widthAtOwnSize) < 2;
        });
    }

    LocalHttpServer server_;
    QTemporaryDir config_;
    Platform platform_;
};

TEST_F(PageZoomEndToEnd, KeysInThePageZoomItAndTheSiteKeepsItsZoomAcrossRestartsUntilCtrl0)
{
    show("127.0.0.1");
    const double ownWidth = innerWidth();
    ASSERT_GT(ownWidth, 300);
    focusPage();

    press(Qt::Key_Plus);
    press(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_TRUE(zoomShown(1.25, ownWidth)) << zoom();
    press(Qt::Key_Minus);
    press(Qt::Key_Equal);
    EXPECT_TRUE(zoomShown(1.25, ownWidth)) << zoom();
    EXPECT_EQ(evaluateInPage(view(), QStringLiteral("document.getElementById('feld').value")).toString(),
        QStringLiteral("Suche"))
        << "the keys reached the page's text field";

    // A move inside the page and the frame of another host keep the page's zoom.
    evaluateInPage(view(), QStringLiteral("location.hash = 'unten'"));
    ASSERT_TRUE(waitUntil([&] { return pageOf(view())->url().fragment() == QStringLiteral("unten"); }));
    settle(300);
    EXPECT_TRUE(zoomShown(1.25, ownWidth)) << zoom();

    show("localhost");
    EXPECT_TRUE(zoomShown(1, ownWidth)) << "another site: " << zoom();

    openWindow();
    show("127.0.0.1");
    EXPECT_TRUE(zoomShown(1.25, ownWidth)) << "after a restart: " << zoom();
    show("localhost");
    EXPECT_TRUE(zoomShown(1, ownWidth)) << "another site after a restart: " << zoom();

    show("127.0.0.1");
    focusPage();
    press(Qt::Key_0);
    EXPECT_TRUE(zoomShown(1, ownWidth)) << zoom();
    const QSettings file(QString::fromStdString(settingsFile().string()), QSettings::IniFormat);
    EXPECT_FALSE(file.contains(QStringLiteral("Zoom/127.0.0.1")));
    openWindow();
    show("127.0.0.1");
    EXPECT_TRUE(zoomShown(1, ownWidth)) << zoom();
}

TEST_F(PageZoomEndToEnd, CtrlAndTheMouseWheelOverThePageStepThroughTheSameLevels)
{
    show("127.0.0.1");
    const double ownWidth = innerWidth();
    focusPage();
    QWidget *target = QApplication::focusWidget();
    const auto turn = [target](int delta) {
        const QPointF inside(10, 10);
        QWheelEvent wheel(inside, target->mapToGlobal(inside), {}, { 0, delta }, Qt::NoButton, Qt::ControlModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    turn(120);
    turn(120);
    EXPECT_TRUE(zoomShown(1.25, ownWidth)) << zoom();
    turn(-60);
    turn(-60);
    EXPECT_TRUE(zoomShown(1.1, ownWidth)) << "two half notches make one: " << zoom();
    openWindow();
    show("127.0.0.1");
    EXPECT_TRUE(zoomShown(1.1, ownWidth)) << "remembered: " << zoom();
}

} // namespace
