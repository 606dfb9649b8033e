// SPDX-License-Identifier: GPL-3.0-or-later
// Copies the picture of a real browser's page to the clipboard many times in a row and prints the time per
// copy and the program's resident memory before and after, beside the size of one picture (the growth a
// picture left behind by every copy would cause) and the time a screenshot tool takes for the same area.
// Needs an X display; Xvfb will do.

#include "platform/qt/WebEngineBrowser.h"
#include "tools/widgets/PageCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int WarmUpCopies = 20;
constexpr int Copies = 500;
constexpr double MiB = 1024.0 * 1024.0;

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / MiB : 0;
}

bool waitForPage(WebBrowser &browser)
{
    QElapsedTimer waited;
    waited.start();
    while (browser.ReadyState() != WebBrowser::ReadyStateComplete) {
        if (waited.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Give the engine a moment to paint what it has loaded.
    while (waited.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return true;
}

// Milliseconds per copy over the given number of copies, one turn of the event loop after each, as clicks give.
double copyRepeatedly(PageCommands &commands, int copies)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < copies; ++i) {
        commands.copy();
        QCoreApplication::processEvents();
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6 / copies;
}

double screenshotToolMs(const QWidget *view)
{
    const QString import = QStandardPaths::findExecutable(QStringLiteral("import"));
    if (import.isEmpty())
        return -1;
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    const QString area = QStringLiteral("%1x%2+%3+%4").arg(view->width()).arg(view->height()).arg(at.x()).arg(at.y());
    constexpr int Runs = 5;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Runs; ++i) {
        QProcess tool;
        tool.start(import,
            { QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"), area,
                QStringLiteral("png:/dev/null") });
        tool.waitForFinished(30000);
    }
    return static_cast<double>(timer.elapsed()) / Runs;
}

} // namespace

int main(int argc, char **argv)
{
    // The engine's sandbox cannot start for root, as on the build machines.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("seite.html"));
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QByteArray html = "<html><body><h1>Tagesblatt</h1>";
    for (int i = 0; i < 200; ++i)
        html += "<p>Die Zeitung von heute mit vielen Zeilen Text, damit die Seite voll ist.</p>";
    file.write(html + "</body></html>");
    file.close();

    QWidget window;
    window.resize(800, 600);
    WebEngineBrowser browser(&window);
    browser.view()->setGeometry(10, 10, 780, 580);
    window.show();
    browser.Navigate(page);
    if (!waitForPage(browser)) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    PageCommands commands(browser, &window);

    copyRepeatedly(commands, WarmUpCopies);
    const double before = residentMiB();
    const double msPerCopy = copyRepeatedly(commands, Copies);
    const double after = residentMiB();
    const QSize size = browser.view()->size() * browser.view()->devicePixelRatioF();
    const double pictureMiB = size.width() * size.height() * 4 / MiB;

    std::printf("picture %dx%d, %.2f MiB\n", size.width(), size.height(), pictureMiB);
    std::printf("%d copies: %.2f ms per copy\n", Copies, msPerCopy);
    std::printf("resident memory: %.1f MiB before, %.1f MiB after, growth %.1f MiB (%.3f MiB per copy; "
                "a picture kept by every copy would add %.0f MiB)\n",
        before, after, after - before, (after - before) / Copies, pictureMiB * Copies);
    const double toolMs = screenshotToolMs(browser.view());
    if (toolMs >= 0)
        std::printf("screenshot tool (import) for the same area: %.1f ms per picture\n", toolMs);
    return 0;
}
