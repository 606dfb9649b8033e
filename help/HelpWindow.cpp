#include "HelpWindow.h"

#include <QApplication>
#include <QTextBrowser>

int runHelpWindow(int argc, char **argv, const QString &caption, const QString &html)
{
    QApplication app(argc, argv);
    QTextBrowser window;
    window.setWindowTitle(caption);
    window.setOpenExternalLinks(false);
    window.setHtml(html);
    window.resize(640, 560);
    if (app.arguments().contains(QStringLiteral("--maximized")))
        window.showMaximized();
    else
        window.show();
    return app.exec();
}
