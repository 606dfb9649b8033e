#include "HelpWindow.h"

#include <QApplication>
#include <QScreen>
#include <QTextBrowser>

int runHelpWindow(int argc, char **argv, const QString &caption, const QString &html)
{
    QApplication app(argc, argv);
    QTextBrowser window;
    window.setWindowTitle(caption);
    window.setOpenExternalLinks(false);
    window.setHtml(html);
    window.resize(640, 560);
    if (app.arguments().contains(QStringLiteral("--maximized"))) {
        // Without a window manager nothing maximises the window, so it takes the screen's size itself.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    } else
        window.show();
    return app.exec();
}
