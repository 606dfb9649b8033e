// SPDX-License-Identifier: GPL-3.0-or-later
// Serves N made front pages on 127.0.0.1 (ten pictures each, half of them deferred in the ways the common
// loaders defer them; every page answers after 300 ms) and saves them all with the command that saves the
// front pages of a selection, in the real browser: four at a time and then one after the other. Prints both
// times, the pictures saved of those present, and the peak memory of the whole process tree (the engine's
// processes included, as proportional set size) beside that of showing one page, and what each kind of
// process held at the peak: the program itself (with the engine's graphics, drawn in its own process), the
// renderers and the zygote. "-n N" sets N (30); "--timeline" adds a line per second of each run.

#include "../tests/e2e/LocalHttpServer.h"
#include "catalogue/LineList.h"
#include "platform/Clock.h"
#include "platform/DialUp.h"
#include "platform/Trash.h"
#include "platform/UserSettings.h"
#include "platform/qt/WebEngineBrowser.h"
#include "roles/CommandStates.h"
#include "roles/Messages.h"
#include "roles/Session.h"
#include "tools/widgets/FrontPagesSave.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

constexpr int PicturesPerPage = 10;
constexpr int AnswerDelayMs = 300;

// The main window's parts the command uses; the summary is kept.
class Host : public Session, public CommandStates, public Messages {
public:
    explicit Host(std::filesystem::path userFolder)
        : files_(std::move(userFolder))
    {
    }
    bool connectionOpened() const override { return false; }
    void setConnectionOpened(bool) override { }
    const UserFiles &userFiles() const override { return files_; }
    void goOffline() override { }
    void setCommandEnabled(MainCommand, bool) override { }
    void setCommandLook(MainCommand, bool, const QString &) override { }
    void inform(QWidget *, const QString &text) override { summary = text; }
    FrontPagesSave::Roles roles() { return { *this, *this, *this }; }
    QString summary;

private:
    UserFiles files_;
};

// The bench keeps every copy: nothing goes to the trash, no setting is stored.
class NoTrash : public Trash {
public:
    std::optional<QString> moveToTrash(const std::filesystem::path &) override
    {
        return QStringLiteral("kein Papierkorb");
    }
};

class NoSettings : public UserSettings {
public:
    std::optional<QString> value(const QString &) const override { return std::nullopt; }
    void setValue(const QString &, const QString &) override { }
    void remove(const QString &) override { }
};

class NoDialUp : public DialUp {
public:
    void InternetAutodial(unsigned, QWidget *) override { }
    void InternetAutodialHangup(unsigned) override { }
};

class Today : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    void sleep(int) override { }
};

QByteArray picture(int width)
{
    QImage image(width, 40, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(width % 360, 200, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Five pictures shown at once, five deferred: loading="lazy", data-src, data-srcset, a <source> with
// data-srcset, and a background in data-bg, far down a tall page, with the page's own loader.
QByteArray frontPage(int paper)
{
    QString html
        = QStringLiteral("<!DOCTYPE html><html><head><title>Blatt %1</title></head><body><h1>Blatt %1</h1>").arg(paper);
    for (int index = 0; index < 5; ++index)
        html += QStringLiteral("<img src=\"/b%1-%2.png\">").arg(paper).arg(index);
    html += QStringLiteral("<div style=\"height:6000px\"></div>"
                           "<img loading=\"lazy\" src=\"/b%1-5.png\">"
                           "<img class=\"lazy\" data-src=\"/b%1-6.png\">"
                           "<img class=\"lazy\" data-srcset=\"/b%1-7.png 1x\">"
                           "<picture><source data-srcset=\"/b%1-8.png\"><img class=\"lazy\"></picture>"
                           "<div class=\"lazy\" data-bg=\"/b%1-9.png\" style=\"width:40px;height:40px\"></div>")
                .arg(paper);
    html += QStringLiteral(R"(<script>
const observer = new IntersectionObserver(entries => entries.forEach(entry => {
    if (!entry.isIntersecting) return;
    const element = entry.target;
    const picture = element.parentElement.tagName === 'PICTURE' ? element.parentElement : null;
    if (picture) for (const source of picture.querySelectorAll('source[data-srcset]')) source.srcset = source.dataset.srcset;
    if (element.dataset.srcset) element.srcset = element.dataset.srcset;
    if (element.dataset.src) element.src = element.dataset.src;
    if (element.dataset.bg) element.style.backgroundImage = 'url(' + element.dataset.bg + ')';
    observer.unobserve(element);
}));
document.querySelectorAll('.lazy').forEach(element => observer.observe(element));
</script></body></html>)");
    return html.toUtf8();
}

std::string catalogueLine(int paper, const QString &address)
{
    std::string line = "Bench";
    line.resize(15, ' ');
    line += "Gruppe";
    line.resize(45, ' ');
    line += "Blatt " + std::to_string(paper);
    line.resize(75, ' ');
    return line + address.toStdString();
}

// The memory of the tree at one moment, in kB of proportional set size: in all, and per kind of process
// (the program itself, the engine's GPU process, its renderers, its utility and zygote processes).
struct Sample {
    long total = 0;
    std::map<std::string, long> kinds;
    int renderers = 0;
    long biggestRenderer = 0;
};

std::string kindOf(int pid)
{
    if (pid == getpid())
        return "program";
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return "other";
    for (const QByteArray &argument : file.readAll().split('\0')) {
        if (argument.startsWith("--type="))
            return argument.mid(7).toStdString();
    }
    return "other";
}

long pssOf(int pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// This process and every process below it.
Sample treeSample()
{
    std::map<int, int> parents;
    for (const auto &entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        QFile stat(QString::fromStdString(entry.path().string() + "/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        parents[std::stoi(name)] = fields.value(1).toInt();
    }
    Sample sample;
    for (const auto &[pid, parent] : parents) {
        bool below = pid == getpid();
        for (int up = parent; !below && up > 1; up = parents.count(up) ? parents[up] : 0)
            below = up == getpid();
        if (!below)
            continue;
        const long pss = pssOf(pid);
        // The engine's renderers are forked from its zygote and keep the zygote's command line.
        std::string kind = kindOf(pid);
        if (kind == "zygote" && kindOf(parent) == "zygote")
            kind = "renderer";
        sample.total += pss;
        sample.kinds[kind] += pss;
        if (kind == "renderer") {
            ++sample.renderers;
            sample.biggestRenderer = std::max(sample.biggestRenderer, pss);
        }
    }
    return sample;
}

// Samples the tree's memory every 100 ms while it runs and keeps the sample of the highest total, the
// highest figure of each kind, the most renderers at once, and a line every second for the timeline.
// Reading the figures of the engine's processes is slow, so it happens on a thread of its own and never
// holds up the event loop, which serves the pages too.
class PeakMemory {
public:
    PeakMemory()
        : sampler_([this] {
            QElapsedTimer clock;
            clock.start();
            qint64 nextLine = 0;
            while (!stop_) {
                take(treeSample(), clock.elapsed(), nextLine);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        })
    {
    }
    ~PeakMemory() { stop(); }
    // Ends the sampling with one last sample.
    void stop()
    {
        if (stop_.exchange(true))
            return;
        sampler_.join();
        qint64 never = std::numeric_limits<qint64>::max();
        take(treeSample(), 0, never);
    }
    long peak() const { return atPeak_.total; }
    const Sample &atPeak() const { return atPeak_; }
    const Sample &highest() const { return highest_; }
    const QStringList &timeline() const { return timeline_; }

private:
    void take(const Sample &sample, qint64 elapsedMs, qint64 &nextLine)
    {
        if (sample.total > atPeak_.total)
            atPeak_ = sample;
        for (const auto &[kind, pss] : sample.kinds)
            highest_.kinds[kind] = std::max(highest_.kinds[kind], pss);
        highest_.total = std::max(highest_.total, sample.total);
        highest_.renderers = std::max(highest_.renderers, sample.renderers);
        highest_.biggestRenderer = std::max(highest_.biggestRenderer, sample.biggestRenderer);
        if (elapsedMs < nextLine)
            return;
        nextLine = elapsedMs + 1000;
        timeline_ << QStringLiteral("%1 s  total %2 MB  program %3  gpu %4  renderers %5 x (%6 MB, biggest %7)")
                         .arg(elapsedMs / 1000.0, 5, 'f', 1)
                         .arg(sample.total / 1024.0, 6, 'f', 1)
                         .arg(kindMb(sample, "program"), 6, 'f', 1)
                         .arg(kindMb(sample, "gpu-process"), 6, 'f', 1)
                         .arg(sample.renderers)
                         .arg(kindMb(sample, "renderer"), 6, 'f', 1)
                         .arg(sample.biggestRenderer / 1024.0, 5, 'f', 1);
    }
    static double kindMb(const Sample &sample, const std::string &kind)
    {
        const auto found = sample.kinds.find(kind);
        return found == sample.kinds.end() ? 0 : found->second / 1024.0;
    }

    std::atomic<bool> stop_ = false;
    Sample atPeak_;
    Sample highest_;
    QStringList timeline_;
    std::thread sampler_;
};

void waitFor(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The pictures saved in the store, and per paper the numbers of those missing ("Blatt 3: 7 9").
int picturesSaved(const std::filesystem::path &store, int papers, QStringList &missing)
{
    std::set<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(store, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().extension() == ".png")
            names.insert(it->path().filename().string());
    }
    for (int paper = 0; paper < papers; ++paper) {
        QStringList absent;
        for (int index = 0; index < PicturesPerPage; ++index) {
            if (!names.count("b" + std::to_string(paper) + "-" + std::to_string(index) + ".png"))
                absent << QString::number(index);
        }
        if (!absent.isEmpty())
            missing << QStringLiteral("Blatt %1: %2").arg(paper).arg(absent.join(QLatin1Char(' ')));
    }
    return static_cast<int>(names.size());
}

struct RunFigures {
    double seconds = 0;
    int pictures = 0;
    Sample atPeak;
    Sample highest;
    QStringList timeline;
    QString summary;
    QStringList missing;
};

void keepMemory(PeakMemory &memory, RunFigures &figures)
{
    memory.stop();
    figures.atPeak = memory.atPeak();
    figures.highest = memory.highest();
    figures.timeline = memory.timeline();
}

RunFigures saveAll(WebEngineBrowser &browser, const LineList &lines, int papers, int atOnce)
{
    QTemporaryDir folder;
    Host host(folder.path().toStdString());
    NoDialUp dialUp;
    Today clock;
    QTreeWidget tree;
    LineList personal;
    personal.add("active");
    NoTrash trash;
    NoSettings settings;
    FrontPagesSave command(&tree, lines, personal, browser, dialUp, clock, trash, settings, nullptr, host.roles());
    command.setPagesAtOnce(atOnce);
    PeakMemory memory;
    QElapsedTimer clockTime;
    clockTime.start();
    command.saveFrontPages();
    waitFor([&] { return !command.isRunning(); });
    RunFigures figures;
    figures.seconds = clockTime.elapsed() / 1000.0;
    waitFor([&] { return !host.summary.isEmpty(); });
    keepMemory(memory, figures);
    figures.pictures = picturesSaved(host.userFiles().offlineStore(), papers, figures.missing);
    figures.summary = host.summary.section(QStringLiteral("\n\r"), 0, 0);
    return figures;
}

RunFigures showOnePage(WebEngineBrowser &browser, const QUrl &address)
{
    browser.view()->resize(1024, 768);
    browser.view()->show();
    PeakMemory memory;
    auto *page = static_cast<QWebEngineView *>(browser.view())->page();
    bool loaded = false;
    QObject::connect(page, &QWebEnginePage::loadFinished, page, [&loaded] { loaded = true; });
    page->load(address);
    waitFor([&] { return loaded; });
    QElapsedTimer settle;
    settle.start();
    waitFor([&] { return settle.elapsed() > 2000; });
    browser.view()->hide();
    RunFigures figures;
    keepMemory(memory, figures);
    return figures;
}

// "program 160.2  gpu-process 20.1  renderer 300.4 ..." in MB.
QString kindsText(const Sample &sample)
{
    QStringList parts;
    for (const auto &[kind, pss] : sample.kinds)
        parts << QStringLiteral("%1 %2").arg(QString::fromStdString(kind)).arg(pss / 1024.0, 0, 'f', 1);
    return parts.join(QStringLiteral("  "));
}

void printMemory(const char *name, const RunFigures &figures, bool timeline)
{
    std::printf("  %s: at the peak %.1f MB: %s; %d renderers (biggest %.1f MB)\n", name, figures.atPeak.total / 1024.0,
        qPrintable(kindsText(figures.atPeak)), figures.atPeak.renderers, figures.atPeak.biggestRenderer / 1024.0);
    std::printf("  %s: highest of each kind: %s; at most %d renderers at once (biggest %.1f MB)\n", name,
        qPrintable(kindsText(figures.highest)), figures.highest.renderers, figures.highest.biggestRenderer / 1024.0);
    if (!timeline)
        return;
    for (const QString &line : figures.timeline)
        std::printf("    %s %s\n", name, qPrintable(line));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int papers = 30;
    bool timeline = false;
    for (int index = 1; index < argc; ++index) {
        if (QByteArray(argv[index]) == "-n" && index + 1 < argc)
            papers = std::max(1, QByteArray(argv[index + 1]).toInt());
        if (QByteArray(argv[index]) == "--timeline")
            timeline = true;
    }

    LocalHttpServer server;
    LineList lines;
    for (int paper = 0; paper < papers; ++paper) {
        LocalHttpServer::Resource page;
        page.body = frontPage(paper);
        page.delayMs = AnswerDelayMs;
        page.extraHeaders = { { "Cache-Control", "no-store" } };
        const QString path = QStringLiteral("/blatt%1").arg(paper);
        server.setResource(path, page);
        for (int index = 0; index < PicturesPerPage; ++index) {
            LocalHttpServer::Resource image;
            image.body = picture(40 + paper * PicturesPerPage + index);
            image.contentType = "image/png";
            image.extraHeaders = { { "Cache-Control", "no-store" } };
            server.setResource(QStringLiteral("/b%1-%2.png").arg(paper).arg(index), image);
        }
        lines.add(catalogueLine(paper, server.url(path).toString()));
    }

    QWidget window;
    WebEngineBrowser browser(&window);
    const RunFigures onePage = showOnePage(browser, server.url(QStringLiteral("/blatt0")));

    const RunFigures together = saveAll(browser, lines, papers, FrontPagesSave::defaultPagesAtOnce);
    const RunFigures oneByOne = saveAll(browser, lines, papers, 1);

    const int present = papers * PicturesPerPage;
    std::printf("front pages: %d, %d pictures each (%d deferred), answer after %d ms\n", papers, PicturesPerPage,
        PicturesPerPage / 2, AnswerDelayMs);
    std::printf("%-34s %8.2f s   pictures %d of %d   peak PSS %7.1f MB   (%s)\n", "saved 4 at a time", together.seconds,
        together.pictures, present, together.atPeak.total / 1024.0, qPrintable(together.summary));
    std::printf("%-34s %8.2f s   pictures %d of %d   peak PSS %7.1f MB   (%s)\n", "saved one after the other",
        oneByOne.seconds, oneByOne.pictures, present, oneByOne.atPeak.total / 1024.0, qPrintable(oneByOne.summary));
    for (const auto &[name, figures] :
        { std::pair { "4 at a time", &together }, std::pair { "one by one", &oneByOne } }) {
        for (const QString &line : figures->missing)
            std::printf("missing pictures, %s, %s\n", name, qPrintable(line));
    }
    std::printf("%-34s %8.2f\n", "time 4 at a time / one by one", together.seconds / oneByOne.seconds);
    std::printf("%-34s %8.1f MB\n", "peak PSS showing one page", onePage.atPeak.total / 1024.0);
    std::printf("%-34s %8.2f\n", "peak 4 at a time / one page", together.atPeak.total / double(onePage.atPeak.total));
    std::printf("memory per kind of process (PSS, MB):\n");
    printMemory("one page", onePage, timeline);
    printMemory("4 at a time", together, timeline);
    printMemory("one by one", oneByOne, timeline);
    return 0;
}
