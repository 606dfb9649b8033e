// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSplashScreen.h"

#include "Pictures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

// How long to wait at most for the window system to put the picture on screen.
constexpr int ExposeWaitMs = 1000;

} // namespace

TSplashScreen::TSplashScreen()
    : QSplashScreen(Pictures::titlePicture())
{
    setObjectName(QStringLiteral("SplashScreen"));
}

void TSplashScreen::showAndPaint()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    // The caller blocks the thread next, so the window must be mapped and painted before it returns.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < ExposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
