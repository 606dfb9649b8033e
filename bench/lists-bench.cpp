// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the link list and the address list on a served page of 5,000 links (500 of them repeated) in the
// real program windows with the real browser, and prints the time from the command to the filled, shown
// list; also the share of sorting and duplicate removal alone. "--show N" keeps both lists on screen for
// N seconds afterwards, for a look.

#include "../tests/e2e/LocalHttpServer.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/RealPlatform.h"
#include "tools/LinkFilters.h"
#include "tools/ListEntries.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 9;
constexpr int UniqueLinks = 4500;
constexpr int RepeatedLinks = 500;

// The real dialogs, except that messages are only counted (a real message box would wait for a person) and
// questions and the file dialog answer at once.
class SilentDialogs : public QtDialogs {
public:
    using QtDialogs::QtDialogs;
    void showMessage(QWidget *, const QString &) override { ++shown; }
    bool askYesNo(QWidget *, const QString &) override { return false; }
    QString executeOpen(QWidget *, const OpenFileDialog &) override { return {}; }
    int shown = 0;
};

// 3,600 web links and 900 mail links, then 500 of them again, shuffled the same way every run.
QByteArray pageWithLinks(QStringList &targets)
{
    for (int i = 0; i < UniqueLinks; ++i) {
        if (i % 5 == 4)
            targets << QStringLiteral("mailto:leser%1@zeitung%2.example").arg(i).arg(i % 37);
        else
            targets << QStringLiteral("https://www.zeitung%1.example/ressort/artikel-%2.html").arg(i % 53).arg(i);
    }
    for (int i = 0; i < RepeatedLinks; ++i)
        targets << targets[(i * 9) % UniqueLinks];
    std::mt19937 random(5000);
    std::shuffle(targets.begin(), targets.end(), random);
    QByteArray html = "<html><head><title>Tagesblatt</title></head><body><h1>Tagesblatt</h1>";
    for (int i = 0; i < targets.size(); ++i)
        html += "<a href='" + targets[i].toUtf8() + "'>Artikel " + QByteArray::number(i) + "</a><br>";
    return html + "</body></html>";
}

bool runUntil(const std::function<bool()> &condition, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf("%-44s median %7.1f ms   min %7.1f ms   max %7.1f ms\n", what, median(ms),
        *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

// Times the command from the click to the shown list, closing it again between runs.
std::vector<double> timeOpening(QToolButton *button, PageListWindow &window)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        button->click();
        if (!runUntil([&] { return window.listShown(); })) {
            std::fprintf(stderr, "the list did not open\n");
            std::exit(1);
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (run + 1 < Runs)
            button->click();
    }
    return times;
}

std::vector<double> timeLogic(const QStringList &targets, bool (*takes)(const QString &))
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QStringList entries = ListEntries::collect(targets, takes);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    // The engine's sandbox cannot start for root (as on the build machines); a normal user keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.path().toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    const int showSeconds = argc > 2 && QByteArray(argv[1]) == "--show" ? QByteArray(argv[2]).toInt() : 0;

    QStringList targets;
    LocalHttpServer server;
    server.setPage(QStringLiteral("/tagesblatt"), pageWithLinks(targets));
    for (const char *help : { "LRhlp1.exe", "LRhlp2.exe" })
        std::ofstream(home.filePath(QString::fromLatin1(help)).toStdString()) << "";

    Platform platform = makeRealPlatform();
    platform.programDirectory = home.path().toStdString();
    auto dialogs = std::make_shared<SilentDialogs>(platform.quitRequest);
    platform.dialogs = dialogs;
    platform.dialUp = std::make_shared<NoDialUp>();
    ProgramWindows windows(platform);
    TForm1 &form = windows.Form1();
    form.show();
    form.Edit1->setText(server.url(QStringLiteral("/tagesblatt")).toString());
    form.SpeedButton3->click();
    if (!runUntil([&] { return form.SpeedButton13->isEnabled(); })) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }

    std::printf(
        "page: %lld links, %d of them repeated; %d runs each\n", qlonglong(targets.size()), RepeatedLinks, Runs);
    report("link list: command to shown list", timeOpening(form.SpeedButton13, windows.Form6()));
    std::printf("  entries: %d\n", windows.Form6().list()->count());
    report("address list: command to shown list", timeOpening(form.SpeedButton14, windows.Form5()));
    std::printf("  entries: %d\n", windows.Form5().list()->count());
    report("link list: filter, sort, duplicates only", timeLogic(targets, LinkFilters::isWebLink));
    report("address list: filter, sort, duplicates only", timeLogic(targets, LinkFilters::isMailEntry));

    if (showSeconds > 0) {
        windows.Form6().list()->setCurrentRow(2);
        windows.Form5().list()->setCurrentRow(1);
        QTimer::singleShot(showSeconds * 1000, &application, &QCoreApplication::quit);
        QApplication::exec();
    }
    return 0;
}
