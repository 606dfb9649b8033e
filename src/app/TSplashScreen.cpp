#include "TSplashScreen.h"

#include "Pictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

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
    repaint();
    // Let the window system map the window so the picture is on screen during the wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
