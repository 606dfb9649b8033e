// SPDX-License-Identifier: GPL-3.0-or-later
// The archive over a store of a year's copies: 400 papers × 365 days (146,000 copies, each a small page and a
// "_files" folder with a picture and a style sheet, shared through hard links between a paper's copies as the
// store keeps them). Prints, each beside the tool a user would otherwise use:
//   - the listing of the whole store (warm, and cold when the page cache can be dropped) beside ls and find;
//   - the sizes of one paper's 365 copies beside du --apparent-size;
//   - the store's real size on disk beside du -s;
//   - what marking the tree's papers with copies adds to the main window's start, beside the same start without
//     a store.
//
//   archive-bench [--warm-only] [--keep FOLDER]
//       builds the store in a temporary folder, or in FOLDER/offline and keeps it there for the next run;
//       --warm-only leaves out the cold runs, which drop the whole machine's page cache (as root) and take minutes.

#include "QuietTree.h"
#include "app/ProgramFont.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/LineList.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "catalogue/widgets/CatalogueTreeView.h"
#include "fakes/FakeProgramWindow.h"
#include "platform/Ansi.h"
#include "tools/ArchiveListing.h"
#include "tools/ArchiveSizes.h"
#include "tools/CopyPlacement.h"
#include "tools/PageDownloadRules.h"
#include "tools/widgets/ArchiveWindow.h"
#include "tools/widgets/SavedMarks.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Papers = 400;
constexpr int Days = 365;
// Catalogue lines beyond the papers with copies, as the delivered catalogue has about 470.
constexpr int PapersWithoutCopies = 70;
constexpr int Runs = 5;
constexpr int ColdRuns = 3;

// ---- the store ----

struct BenchStore {
    fs::path root;
    std::vector<FrontPage> catalogue;
    bool cold = true;
};

std::vector<FrontPage> benchCatalogue()
{
    std::vector<FrontPage> catalogue;
    for (int i = 0; i < Papers + PapersWithoutCopies; ++i) {
        const QString title = QStringLiteral("Zeitung %1").arg(i);
        catalogue.push_back({ QStringLiteral("Land%1 / Gruppe %2 / %3").arg(i / 100).arg(i / 10).arg(title), title,
            QStringLiteral("https://zeitung%1.example/").arg(i) });
    }
    return catalogue;
}

bool writeFile(const fs::path &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written;
}

std::string pageOf(int paper, const std::string &stem)
{
    std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Zeitung " + std::to_string(paper)
        + "</title><link rel=\"stylesheet\" href=\"" + stem + "_files/stil.css\"></head><body>\n<img src=\"" + stem
        + "_files/logo.png\">\n";
    while (page.size() < 2000)
        page += "<p>Der Gemeinderat tagt am Donnerstag im Rathaus; die Umleitung bleibt bis Freitag.</p>\n";
    return page + "</body></html>\n";
}

// Each copy saved at six in the morning of its day.
void setSavedOnDay(const fs::path &page, const QDate &day)
{
    const timespec when { static_cast<time_t>(QDateTime(day, QTime(6, 0)).toSecsSinceEpoch()), 0 };
    const timespec times[2] = { when, when };
    ::utimensat(AT_FDCWD, page.c_str(), times, 0);
}

bool buildPaper(const fs::path &store, const FrontPage &paper, int number)
{
    const fs::path folder = store / pageFolderName(paper.pathText).toStdString();
    fs::create_directories(folder);
    const std::string title = "Zeitung" + std::to_string(number);
    const QDate first(2023, 1, 1);
    fs::path logo;
    fs::path style;
    for (int d = 0; d < Days; ++d) {
        const QDate day = first.addDays(d);
        const std::string stem = title + day.toString(QStringLiteral("yyyyMMdd")).toStdString();
        const fs::path files = folder / (stem + "_files");
        const fs::path page = folder / (stem + ".htm");
        if (::mkdir(files.c_str(), 0755) != 0 || !writeFile(page, pageOf(number, stem)))
            return false;
        setSavedOnDay(page, day);
        if (logo.empty()) {
            logo = files / "logo.png";
            style = files / "stil.css";
            if (!writeFile(logo, std::string(1500, '\x89')) || !writeFile(style, std::string(600, '{')))
                return false;
        } else if (::link(logo.c_str(), (files / "logo.png").c_str()) != 0
            || ::link(style.c_str(), (files / "stil.css").c_str()) != 0) {
            return false;
        }
    }
    return true;
}

bool buildStore(const BenchStore &store)
{
    for (int i = 0; i < Papers; ++i) {
        if (!buildPaper(store.root, store.catalogue[static_cast<std::size_t>(i)], i))
            return false;
    }
    return true;
}

// ---- timing ----

double millisecondsOf(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Contender {
    const char *name;
    std::function<void()> run;
    std::vector<double> samples;
    // Untimed, after each run: what the run left is given back.
    std::function<void()> after = [] {};

    double median() const
    {
        std::vector<double> values = samples;
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[values.size() / 2];
    }
};

double timeOnce(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return millisecondsOf(timer);
}

// One warm-up each, then the contenders take turns, so that a change in the machine's load meets all alike.
void measureWarm(std::vector<Contender> &contenders)
{
    for (Contender &contender : contenders) {
        contender.run();
        contender.after();
    }
    for (int i = 0; i < Runs; ++i) {
        for (Contender &contender : contenders) {
            contender.samples.push_back(timeOnce(contender.run));
            contender.after();
        }
    }
}

bool dropCaches()
{
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return static_cast<bool>(drop);
}

// Each run after the page cache, the folder entries and the inodes were dropped; false when they cannot be.
bool measureCold(std::vector<Contender> &contenders)
{
    for (int i = 0; i < ColdRuns; ++i) {
        for (Contender &contender : contenders) {
            if (!dropCaches())
                return false;
            contender.samples.push_back(timeOnce(contender.run));
            contender.after();
        }
    }
    return true;
}

// A tool's whole run, its output thrown away as a terminal would only scroll it.
std::function<void()> tool(const QString &program, const QStringList &arguments)
{
    return [program, arguments] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        process.waitForFinished(-1);
    };
}

QString textOf(const fs::path &path)
{
    return QString::fromStdString(path.string());
}

// The first figure of a tool's output, as du prints it.
std::uintmax_t firstNumberOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return process.readAllStandardOutput().split('\t').value(0).trimmed().toULongLong();
}

void printRows(const std::vector<Contender> &contenders)
{
    const double own = contenders.front().median();
    for (const Contender &contender : contenders)
        std::printf(
            "  %-34s %9.1f ms  (own/this %.2f)\n", contender.name, contender.median(), own / contender.median());
}

// ---- the figures ----

void printStore(const BenchStore &store, double buildMs)
{
    std::uintmax_t names = 0;
    std::uintmax_t folders = 0;
    std::uintmax_t apparent = 0;
    std::set<std::pair<dev_t, ino_t>> linked;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(store.root)) {
        struct stat attributes { };
        ::lstat(entry.path().c_str(), &attributes);
        if (S_ISDIR(attributes.st_mode)) {
            ++folders;
        } else if (S_ISREG(attributes.st_mode)) {
            ++names;
            apparent += static_cast<std::uintmax_t>(attributes.st_size);
            if (attributes.st_nlink > 1)
                linked.insert({ attributes.st_dev, attributes.st_ino });
        }
    }
    std::printf("store=%s papers=%d days=%d copies=%d folders=%ju file names=%ju (%zu of the files shared "
                "through hard links) apparent=%.1f MB",
        store.root.c_str(), Papers, Days, Papers * Days, folders, names, linked.size(),
        static_cast<double>(apparent) / 1e6);
    if (buildMs > 0)
        std::printf(", built in %.1f s", buildMs / 1e3);
    std::printf("\n\n");
}

// The store's folders as a shell's "offline/*" gives them to ls.
QStringList paperFolders(const BenchStore &store)
{
    QStringList folders;
    for (const fs::directory_entry &entry : fs::directory_iterator(store.root))
        folders << textOf(entry.path());
    folders.sort();
    return folders;
}

void printListing(const BenchStore &store)
{
    const QString root = textOf(store.root);
    ArchiveListing listing;
    std::size_t copies = 0;
    std::vector<Contender> contenders = {
        { "listArchive (names, types, times)", [&] { listing = listArchive(store.root, store.catalogue); }, {},
            [&] {
                copies = 0;
                for (const ArchivePaper &paper : listing.papers)
                    copies += paper.copies.size();
                listing = {};
            } },
        { "ls -R", tool(QStringLiteral("ls"), { QStringLiteral("-R"), root }), {} },
        { "ls -lR (with times)", tool(QStringLiteral("ls"), { QStringLiteral("-lR"), root }), {} },
        { "find", tool(QStringLiteral("find"), { root }), {} },
        { "find -printf '%T@ %p' (with times)",
            tool(QStringLiteral("find"), { root, QStringLiteral("-printf"), QStringLiteral("%T@ %p\\n") }), {} },
        // What the listing reads: the paper folders, not what lies in the "_files" folders.
        { "ls -l offline/* (paper folders)",
            tool(QStringLiteral("ls"), QStringList { QStringLiteral("-l") } + paperFolders(store)), {} },
        { "find -maxdepth 2 -printf '%T@ %p'",
            tool(QStringLiteral("find"),
                { root, QStringLiteral("-maxdepth"), QStringLiteral("2"), QStringLiteral("-printf"),
                    QStringLiteral("%T@ %p\\n") }),
            {} },
    };
    std::vector<Contender> cold = contenders;
    measureWarm(contenders);
    std::printf("listing the store (%zu copies listed), warm cache, median of %d after one warm-up:\n", copies, Runs);
    printRows(contenders);
    if (!store.cold) {
        std::printf("listing the store, cold: left out (--warm-only)\n");
    } else if (measureCold(cold)) {
        std::printf("listing the store, cold (page cache, folder entries and inodes dropped before each run), "
                    "median of %d:\n",
            ColdRuns);
        printRows(cold);
    } else {
        std::printf("listing the store, cold: not measured (/proc/sys/vm/drop_caches cannot be written; needs "
                    "root)\n");
    }
    std::printf("goal: the listing in at most 500 ms\n\n");
}

void printPaperSizes(const BenchStore &store)
{
    const fs::path paper = store.root / pageFolderName(store.catalogue.front().pathText).toStdString();
    const std::vector<ArchiveCopy> copies = copiesIn(paper);
    std::uintmax_t total = 0;
    std::vector<Contender> contenders = {
        { "copySize × 365",
            [&] {
                total = 0;
                for (const ArchiveCopy &copy : copies)
                    total += copySize(copy);
            },
            {} },
        { "du -s --apparent-size -b (folder)",
            tool(QStringLiteral("du"),
                { QStringLiteral("-s"), QStringLiteral("--apparent-size"), QStringLiteral("-b"), textOf(paper) }),
            {} },
    };
    measureWarm(contenders);
    std::printf("sizes of one paper's %zu copies (%ju bytes in all), warm cache:\n", copies.size(), total);
    printRows(contenders);
    std::printf("\n");
}

void printStoreSpace(const BenchStore &store)
{
    StoreSpace space;
    std::vector<Contender> contenders = {
        { "storeSpaceOnDisk", [&] { space = storeSpaceOnDisk(store.root); }, {} },
        { "du -s -B1", tool(QStringLiteral("du"), { QStringLiteral("-s"), QStringLiteral("-B1"), textOf(store.root) }),
            {} },
    };
    measureWarm(contenders);
    const std::uintmax_t du
        = firstNumberOf(QStringLiteral("du"), { QStringLiteral("-s"), QStringLiteral("-B1"), textOf(store.root) });
    const std::uintmax_t duLinksTwice = firstNumberOf(QStringLiteral("du"),
        { QStringLiteral("-s"), QStringLiteral("-B1"), QStringLiteral("--count-links"), textOf(store.root) });
    std::printf("the store's real size on disk, warm cache:\n");
    printRows(contenders);
    std::printf("  storeSpaceOnDisk %.1f MB, du -s %.1f MB (%s), without sharing (du --count-links) %.1f MB; "
                "%lld lines skipped\n",
        static_cast<double>(space.bytesOnDisk) / 1e6, static_cast<double>(du) / 1e6,
        space.bytesOnDisk == du ? "equal" : "DIFFERENT", static_cast<double>(duLinksTwice) / 1e6,
        static_cast<long long>(space.skipped.size()));
    std::printf("\n");
}

// ---- the tree's marks ----

// The bench's papers as catalogue lines: "Land / Gruppe / Titel" in their columns, then the address.
std::vector<std::string> catalogueLinesOf(const std::vector<FrontPage> &catalogue)
{
    const auto field = [](const QString &text, std::size_t width) {
        std::string bytes = Ansi::fromUnicode(text);
        bytes.resize(width, ' ');
        return bytes;
    };
    std::vector<std::string> lines;
    for (const FrontPage &paper : catalogue) {
        const QStringList parts = paper.pathText.split(QStringLiteral(" / "));
        lines.push_back(field(parts.value(0), 15) + field(parts.value(1), 30) + field(parts.value(2), 30)
            + paper.address.toStdString());
    }
    return lines;
}

// The main window's tree as it starts: the catalogue loaded and the tree painted once, the marks read from the
// store on their worker and put on the tree when they come.
struct StartingTree {
    StartingTree(const fs::path &programDirectory, const fs::path &store)
        : tree(&TreeView1, ListBox1, ListBox2, programDirectory, UserFiles(programDirectory), plainTreePictures(),
            CatalogueTree::Roles { host, host, host })
        , marks(tree, store, nullptr, [this](const fs::path &folder, std::stop_token stop) {
            QElapsedTimer timer;
            timer.start();
            SavedDays days = SavedDays::read(folder, stop);
            readingMs = millisecondsOf(timer);
            readingDone = true;
            return days;
        })
    {
        setUpCatalogueTreeView(&TreeView1, programFont(10));
        TreeView1.resize(218, 500);
    }

    QTreeWidget TreeView1;
    LineList ListBox1;
    LineList ListBox2;
    QuietHost host;
    CatalogueTree tree;
    double readingMs = 0;
    std::atomic<bool> readingDone = false;
    SavedMarks marks;
};

struct StartFigures {
    double startMs = 0; // the tree's part of the start: catalogue loaded, tree shown and painted
    double readCallMs = 0; // on the GUI thread: starting the reading
    double deliveryMs = 0; // on the GUI thread: the marks put on the tree
    double readyMs = 0; // from the start of the reading until the marks are on the tree
    double readingMs = 0; // the reading itself, on its worker
};

// One start; the events of the marks' delivery are timed one by one, so only that work counts.
StartFigures startOnce(const fs::path &programDirectory, const fs::path &store)
{
    StartFigures figures;
    StartingTree start(programDirectory, store);
    QElapsedTimer timer;
    timer.start();
    start.tree.LoadCatalogue();
    start.TreeView1.show();
    QCoreApplication::processEvents();
    figures.startMs = millisecondsOf(timer);

    QElapsedTimer ready;
    ready.start();
    figures.readCallMs = timeOnce([&] { start.marks.readStore(); });
    // The window goes on with its own work meanwhile; only the turn that puts the marks on counts.
    while (!start.readingDone)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    while (!start.marks.isRead()) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        if (start.marks.isRead())
            figures.deliveryMs = millisecondsOf(turn);
    }
    figures.readyMs = millisecondsOf(ready);
    figures.readingMs = start.readingMs;
    return figures;
}

template <typename Field> double medianOf(const std::vector<StartFigures> &runs, Field field)
{
    std::vector<double> values;
    for (const StartFigures &run : runs)
        values.push_back(run.*field);
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What marking the papers with copies adds to the main window's start, beside the same start without a store;
// and, with every group open, what a save costs the tree when it marks its paper.
void printTreeMarks(const BenchStore &store)
{
    QTemporaryDir programFolder;
    const fs::path programDirectory = programFolder.path().toStdString() + "/";
    CatalogueFile::write(programDirectory / "LesarDB.lrx", catalogueLinesOf(store.catalogue));
    const fs::path noStore = programDirectory / "offline";

    std::vector<StartFigures> without;
    std::vector<StartFigures> with;
    startOnce(programDirectory, store.root); // warm-up
    for (int i = 0; i < Runs; ++i) {
        without.push_back(startOnce(programDirectory, noStore));
        with.push_back(startOnce(programDirectory, store.root));
    }
    std::printf("marking the tree at the start (%d papers with copies, %d lines), median of %d:\n", Papers,
        Papers + PapersWithoutCopies, Runs);
    for (const auto &[name, runs] :
        { std::pair { "without a store", &without }, std::pair { "with the store", &with } }) {
        std::printf("  %-16s tree start %6.1f ms | added on the GUI thread: reading started %5.2f ms + marks put "
                    "on %5.2f ms = %5.2f ms | marks on the tree %6.1f ms after the start of the reading (reading on "
                    "its worker %6.1f ms)\n",
            name, medianOf(*runs, &StartFigures::startMs), medianOf(*runs, &StartFigures::readCallMs),
            medianOf(*runs, &StartFigures::deliveryMs),
            medianOf(*runs, &StartFigures::readCallMs) + medianOf(*runs, &StartFigures::deliveryMs),
            medianOf(*runs, &StartFigures::readyMs), medianOf(*runs, &StartFigures::readingMs));
    }

    // Every group open, so every paper's node is built and marked; then one paper saved again.
    StartingTree open(programDirectory, store.root);
    open.tree.LoadCatalogue();
    open.TreeView1.show();
    open.marks.readStore();
    while (!open.marks.isRead())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    int papers = 0;
    const double openAllMs = timeOnce([&] {
        for (int c = 0; c < open.TreeView1.topLevelItemCount(); ++c) {
            QTreeWidgetItem *country = open.TreeView1.topLevelItem(c);
            country->setExpanded(true);
            open.tree.TreeView1Expanding(country);
            for (int g = 0; g < country->childCount(); ++g) {
                open.tree.TreeView1Expanding(country->child(g));
                papers += country->child(g)->childCount();
            }
        }
        QCoreApplication::processEvents();
    });
    std::vector<double> saves;
    for (int i = 0; i < Runs; ++i)
        saves.push_back(timeOnce([&] { open.marks.copiesChanged(store.catalogue.front().pathText); }));
    std::sort(saves.begin(), saves.end());
    std::printf("  every group opened and marked (%d papers built) %.1f ms; a save marking its paper with all of them "
                "built: %.2f ms (median of %d)\n",
        papers, openAllMs, saves[saves.size() / 2], Runs);
    std::printf("goal: at most 20 ms added to the start, which may come after the window shows\n\n");
}

// One archive command in the main window over the fake program whose store is the bench's: from the menu item to
// the window's list of papers painted; and choosing another paper until its copies are painted.
struct WindowFigures {
    double commandMs = 0;
    double choiceMs = 0;
    int papers = 0;
};

WindowFigures archiveOnce(FakeProgramWindow &main)
{
    WindowFigures figures;
    QAction *command = main.form->findChild<QAction *>(QStringLiteral("archive"));
    figures.commandMs = timeOnce([&] {
        command->trigger();
        ArchiveWindow *window = main.form->archiveWindow();
        window->repaint();
        QCoreApplication::processEvents();
        figures.papers = window->PaperList->topLevelItemCount();
    });
    ArchiveWindow *window = main.form->archiveWindow();
    figures.choiceMs = timeOnce([&] {
        window->PaperList->setCurrentItem(window->PaperList->topLevelItem(figures.papers / 2));
        window->repaint();
    });
    window->finishCounting();
    window->hide();
    return figures;
}

void printArchiveWindow(const BenchStore &store)
{
    FakeProgramWindow main;
    CatalogueFile::write(main.program.file("LesarDB.lrx"), catalogueLinesOf(store.catalogue));
    fs::create_directory_symlink(store.root, main.program.file("offline"));
    main.openWindow();
    std::vector<double> commands;
    std::vector<double> choices;
    int papers = 0;
    archiveOnce(main); // warm-up: the window is made on first use
    for (int i = 0; i < Runs; ++i) {
        const WindowFigures figures = archiveOnce(main);
        commands.push_back(figures.commandMs);
        choices.push_back(figures.choiceMs);
        papers = figures.papers;
    }
    std::sort(commands.begin(), commands.end());
    std::sort(choices.begin(), choices.end());
    std::printf("the archive window over the store (%d papers listed), warm cache, median of %d:\n", papers, Runs);
    std::printf("  from the command to the list of papers painted  %6.1f ms\n", commands[commands.size() / 2]);
    std::printf("  another paper chosen until its copies are painted %6.1f ms\n", choices[choices.size() / 2]);
    std::printf("goal: the list on screen at most 500 ms after the command\n\n");
}

// One day's copy of a paper as the front pages write it: a page, 40 files the site serves every day alike (logos,
// styles, scripts; 2 to 60 KB) and 8 pictures of the day (80 KB each).
void writeDaysCopy(const fs::path &folder, int day)
{
    const QString name = QStringLiteral("Blatt202401%1").arg(day, 2, 10, QLatin1Char('0'));
    const fs::path files = folder / (name + QStringLiteral("_files")).toStdString();
    fs::create_directories(files);
    writeFile(folder / (name + QStringLiteral(".htm")).toStdString(), "<html><body>" + std::to_string(day) + "</body>");
    for (int i = 0; i < 40; ++i)
        writeFile(files / ("alike" + std::to_string(i) + ".css"),
            std::string(2048 + i * 1500, static_cast<char>('a' + i % 26)));
    for (int i = 0; i < 8; ++i)
        writeFile(
            files / ("bild" + std::to_string(i) + ".jpg"), std::string(80 * 1024, static_cast<char>(day * 8 + i)));
}

// 30 daily copies of one paper placed as the front pages place them (files alike shared through hard links),
// beside the same 30 copies written plainly.
void printSharedCopies(const BenchStore &)
{
    QTemporaryDir folder;
    const fs::path store = fs::path(folder.path().toStdString()) / "offline";
    const fs::path shared = store / "Land-Gruppe-Geteilt";
    const fs::path plain = fs::path(folder.path().toStdString()) / "plain" / "Land-Gruppe-Einfach";
    fs::create_directories(shared);
    fs::create_directories(plain);
    const double placeMs = timeOnce([&] {
        for (int day = 1; day <= 30; ++day) {
            CopyWorkFolder work(store);
            writeDaysCopy(work.path(), day);
            const QString name = QStringLiteral("Blatt202401%1.htm").arg(day, 2, 10, QLatin1Char('0'));
            work.placeInto(work.path() / name.toStdString(), shared);
        }
    });
    for (int day = 1; day <= 30; ++day)
        writeDaysCopy(plain, day);
    const std::uintmax_t sharedBytes = storeSpaceOnDisk(shared).bytesOnDisk;
    const std::uintmax_t plainBytes = storeSpaceOnDisk(plain).bytesOnDisk;
    const std::uintmax_t duShared
        = firstNumberOf(QStringLiteral("du"), { QStringLiteral("-s"), QStringLiteral("-B1"), textOf(shared) });
    const std::uintmax_t duPlain
        = firstNumberOf(QStringLiteral("du"), { QStringLiteral("-s"), QStringLiteral("-B1"), textOf(plain) });
    std::printf("30 daily copies of one paper (40 files alike each day, 8 pictures of the day):\n");
    std::printf("  placed with shared files  %7.1f MB on disk (du -s %.1f MB), placing took %.1f ms\n",
        static_cast<double>(sharedBytes) / 1e6, static_cast<double>(duShared) / 1e6, placeMs);
    std::printf("  written plainly           %7.1f MB on disk (du -s %.1f MB); shared/plain %.2f\n\n",
        static_cast<double>(plainBytes) / 1e6, static_cast<double>(duPlain) / 1e6,
        static_cast<double>(sharedBytes) / static_cast<double>(plainBytes));
}

// The figures in the order printed, one function each.
const std::function<void(const BenchStore &)> Figures[] = {
    printListing,
    printPaperSizes,
    printStoreSpace,
    printTreeMarks,
    printArchiveWindow,
    printSharedCopies,
};

} // namespace

int main(int argc, char **argv)
{
    // The tree's figures need widgets; without a display they are drawn off screen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool warmOnly = arguments.removeAll(QStringLiteral("--warm-only")) > 0;
    const bool keep = arguments.size() == 2 && arguments.front() == QStringLiteral("--keep");
    if (!arguments.isEmpty() && !keep) {
        std::fprintf(stderr, "usage: %s [--warm-only] [--keep FOLDER]\n", argv[0]);
        return 2;
    }
    QTemporaryDir temporary;
    const fs::path home = fs::absolute((keep ? arguments.back() : temporary.path()).toStdString());
    BenchStore store { home / "offline", benchCatalogue(), !warmOnly };
    double buildMs = 0;
    const fs::path built = home / "archive-bench-store-built";
    if (!fs::exists(built)) {
        fs::remove_all(store.root);
        fs::create_directories(store.root);
        QElapsedTimer timer;
        timer.start();
        if (!buildStore(store)) {
            std::fprintf(stderr, "cannot build the store in %s\n", store.root.c_str());
            return 1;
        }
        buildMs = millisecondsOf(timer);
        writeFile(built, "400 x 365\n");
    }
    printStore(store, buildMs);
    for (const auto &figure : Figures)
        figure(store);
    return 0;
}
