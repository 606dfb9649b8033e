// SPDX-License-Identifier: GPL-3.0-or-later
// The offline search over a store, as the search command runs it.
//
//   offline-search-bench STORE TEXT   prints the hit paths in listing order, one a line, then the time taken.
//   offline-search-bench --compare    builds a store of 5,000 files (250 MB, HTML-like text in UTF-8 and
//                                     Windows-1252) and times the search beside grep and ripgrep on it.

#include "platform/Ansi.h"
#include "tools/StoreSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 5;
constexpr int Folders = 100;
constexpr int PagesPerFolder = 40;
constexpr int SideFilesPerFolder = 10; // styles and scripts in a "_files" subfolder, as saved pages have
constexpr std::size_t StoreBytes = 250u * 1000 * 1000;

using Hits = std::vector<std::string>;

double millisecondsOf(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

Hits runOwnSearch(const std::filesystem::path &store, const QString &text)
{
    PathList files;
    StoreSearch::run(store, text, files);
    Hits hits;
    for (const std::filesystem::path &path : files)
        hits.push_back(path.string());
    return hits;
}

int searchOnly(const char *store, const char *text)
{
    const std::filesystem::path root = std::filesystem::absolute(store);
    QElapsedTimer timer;
    timer.start();
    const Hits hits = runOwnSearch(root, QString::fromLocal8Bit(text));
    const double ms = millisecondsOf(timer);
    for (const std::string &hit : hits)
        std::printf("%s\n", hit.c_str());
    std::printf("time_ms=%.1f hits=%zu\n", ms, hits.size());
    return 0;
}

// ---- the store of the comparison ----

const char *const Words[] = { "die", "der", "und", "in", "den", "von", "zu", "das", "mit", "sich", "des", "auf", "für",
    "ist", "im", "dem", "nicht", "ein", "Die", "eine", "als", "auch", "es", "an", "werden", "aus", "er", "hat", "dass",
    "sie", "nach", "wird", "bei", "einer", "Der", "um", "am", "sind", "noch", "wie", "Regierung", "Zeitung", "Bürger",
    "Länder", "Gemeinde", "Straße", "Größe", "über", "Öffentlichkeit", "Wirtschaft", "München", "Köln", "Grüße",
    "Maßnahmen", "Bürgermeister", "Verkehr", "Polizei", "Schule", "Kinder", "Wetter", "Sport", "Fußball", "Kultur",
    "Theater", "Ausstellung", "Preis", "Jahr", "Woche", "heute", "gestern", "morgen", "Stadtrat", "Kreis", "Landrat",
    "Bahnhof", "Umleitung", "Baustelle", "Feuerwehr", "Einsatz", "Verein", "Mitglieder" };

const char *const Markup[] = { "<div class=\"artikel\">", "</div>", "<p>", "</p>\n", "<a href=\"/lokales/",
    "\">weiter</a>", "<span class=\"datum\">14.03.2008</span>", "<script type=\"text/javascript\">var x=1;</script>\n",
    "<img src=\"bild_files/foto.jpg\" alt=\"Foto\">", "<h2>", "</h2>\n", "<li>", "</li>" };

struct Case {
    const char *name;
    const char *text;
    const char *planted; // the form put into the files, or nothing
    int everyNth; // plant into every n-th page
    bool late; // near the end of the file, else near its start
};

const Case Cases[] = {
    { "early-hit", "wahlkreisreform", "Wahlkreisreform", 5, false },
    { "late-hit", "haushaltsdebatte", "Haushaltsdebatte", 97, true },
    { "no-hit", "zwetschgendatschi", nullptr, 0, false },
    { "umlaut-late", "BUNDESLÄNDER", "Bundesländer", 89, true },
};

std::string paragraph(std::mt19937 &random)
{
    std::string text = Markup[random() % std::size(Markup)];
    const int words = 20 + static_cast<int>(random() % 60);
    for (int i = 0; i < words; ++i) {
        if (random() % 9 == 0)
            text += Markup[random() % std::size(Markup)];
        text += Words[random() % std::size(Words)];
        text += ' ';
    }
    return text + "</p>\n";
}

std::string page(std::mt19937 &random, const std::vector<std::string> &pool, std::size_t size, int number)
{
    std::string text
        = "<!DOCTYPE html>\n<html><head><title>Seite " + std::to_string(number) + "</title></head><body>\n";
    while (text.size() < size)
        text += pool[random() % pool.size()];
    text.resize(size - 16);
    text += "</body></html>\n";
    for (const Case &c : Cases) {
        if (!c.planted || number % c.everyNth != 0)
            continue;
        const std::size_t place = c.late ? text.size() - 40 : 200 + random() % 200;
        text.insert(place, std::string(" ") + c.planted + " ");
    }
    return text;
}

void writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

void buildStore(const std::filesystem::path &root)
{
    std::mt19937 random(20080314);
    std::vector<std::string> pool;
    for (int i = 0; i < 400; ++i)
        pool.push_back(paragraph(random));
    const int files = Folders * (PagesPerFolder + SideFilesPerFolder);
    const std::size_t average = StoreBytes / static_cast<std::size_t>(files);
    int number = 0;
    for (int f = 0; f < Folders; ++f) {
        const std::filesystem::path folder = root / ("Land-Region-Zeitung" + std::to_string(f));
        std::filesystem::create_directories(folder / "Titel_files");
        for (int p = 0; p < PagesPerFolder + SideFilesPerFolder; ++p, ++number) {
            const std::size_t size = average / 2 + random() % average;
            std::string bytes = page(random, pool, size, number);
            // Every other file saved in the code page of older pages.
            if (number % 2 == 1)
                bytes = Ansi::fromUnicode(QString::fromStdString(bytes));
            if (p < PagesPerFolder)
                writeFile(folder / ("Titel" + std::to_string(p) + ".htm"), bytes);
            else
                writeFile(folder / "Titel_files" / ("teil" + std::to_string(p) + (p % 2 ? ".js" : ".css")), bytes);
        }
    }
}

// ---- timing ----

// Wall time and processor time (user and system, of this process and its finished children) of one run.
struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
};

double cpuMsSoFar()
{
    double ms = 0;
    for (int who : { RUSAGE_SELF, RUSAGE_CHILDREN }) {
        rusage usage {};
        getrusage(who, &usage);
        for (const timeval &t : { usage.ru_utime, usage.ru_stime })
            ms += static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    }
    return ms;
}

struct Contender {
    const char *name;
    std::function<Hits()> run;
    Hits hits;
    std::vector<Sample> samples;

    double median(double Sample::*figure) const
    {
        std::vector<double> values;
        for (const Sample &sample : samples)
            values.push_back(sample.*figure);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
};

// One warm-up each, then the contenders take turns, so that a change in the machine's load meets all alike.
void measure(std::vector<Contender> &contenders)
{
    for (Contender &contender : contenders) {
        contender.hits = contender.run();
        std::sort(contender.hits.begin(), contender.hits.end());
    }
    for (int i = 0; i < Runs; ++i) {
        for (Contender &contender : contenders) {
            QElapsedTimer timer;
            const double cpuBefore = cpuMsSoFar();
            timer.start();
            contender.run();
            contender.samples.push_back({ millisecondsOf(timer), cpuMsSoFar() - cpuBefore });
        }
    }
}

Hits runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    Hits hits;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            hits.push_back(line.toStdString());
    }
    return hits;
}

// The floor: every file read once through the same block size, nothing searched.
Hits readOnly(const std::filesystem::path &root)
{
    PathList files;
    BuildFileList(root, "*.*", files, true, true);
    static unsigned char block[32768];
    std::size_t total = 0;
    for (const std::filesystem::path &path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;)
            total += static_cast<std::size_t>(n);
        ::close(fd);
    }
    return Hits(total > 0 ? 0 : 1);
}

std::uintmax_t storeSize(const std::filesystem::path &root, std::size_t &files)
{
    std::uintmax_t bytes = 0;
    files = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            bytes += entry.file_size();
            ++files;
        }
    }
    return bytes;
}

int compare(const char *keepIn)
{
    QTemporaryDir temporary;
    const std::filesystem::path root = keepIn ? std::filesystem::absolute(keepIn).lexically_normal()
                                              : std::filesystem::path(temporary.path().toStdString());
    if (keepIn && root.filename().empty())
        return compare((root.parent_path().string()).c_str());
    if (!std::filesystem::exists(root / "Land-Region-Zeitung0"))
        buildStore(root);
    std::size_t files = 0;
    const std::uintmax_t bytes = storeSize(root, files);
    const QString store = QFile::decodeName(root.native().c_str());
    std::printf("store=%s files=%zu megabytes=%.1f runs=%d each, taking turns (median after one warm-up) LANG=%s\n",
        root.c_str(), files, static_cast<double>(bytes) / 1e6, Runs, qgetenv("LANG").constData());
    std::vector<Contender> floor = { { "read-only", [&root] { return readOnly(root); }, {}, {} } };
    measure(floor);
    std::printf("read-only floor: wall %.1f ms (%.0f MB/s), processor %.1f ms\n", floor[0].median(&Sample::wallMs),
        static_cast<double>(bytes) / 1e3 / floor[0].median(&Sample::wallMs), floor[0].median(&Sample::cpuMs));

    bool allSame = true;
    for (const Case &c : Cases) {
        const QString text = QString::fromUtf8(c.text);
        std::vector<Contender> contenders = {
            { "own", [&] { return runOwnSearch(root, text); }, {}, {} },
            { "grep",
                [&] {
                    return runTool(QStringLiteral("grep"), { "-r", "-i", "-l", "-F", text, store });
                },
                {}, {} },
            { "grep(LC_ALL=C)",
                [&] {
                    return runTool(QStringLiteral("env"), { "LC_ALL=C", "grep", "-r", "-i", "-l", "-F", text, store });
                },
                {}, {} },
            { "rg -j1",
                [&] {
                    return runTool(QStringLiteral("rg"), { "-i", "-l", "-F", "-uuu", "-j1", text, store });
                },
                {}, {} },
        };
        measure(contenders);
        const Contender &own = contenders[0];
        std::printf("\n%s: \"%s\"\n%-16s %9s %9s %10s %10s %6s\n", c.name, c.text, "tool", "wall_ms", "cpu_ms",
            "own/wall", "own/cpu", "hits");
        for (const Contender &contender : contenders) {
            std::printf("%-16s %9.1f %9.1f %10.2f %10.2f %6zu%s\n", contender.name, contender.median(&Sample::wallMs),
                contender.median(&Sample::cpuMs), own.median(&Sample::wallMs) / contender.median(&Sample::wallMs),
                own.median(&Sample::cpuMs) / contender.median(&Sample::cpuMs), contender.hits.size(),
                contender.hits == own.hits ? "" : " (hits differ)");
        }
        const bool same = own.hits == contenders[1].hits && own.hits == contenders[3].hits;
        if (!same && text.toLatin1() != text.toUtf8())
            std::printf("(the other tools look for the UTF-8 form only; the Windows-1252 pages are found by ours "
                        "alone)\n");
        else
            allSame = allSame && same;
    }
    std::printf("same hits where the tools can agree: %s\n", allSame ? "yes" : "NO");
    return allSame ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "--compare")
        return compare(argc >= 3 ? argv[2] : nullptr);
    if (argc == 3)
        return searchOnly(argv[1], argv[2]);
    std::fprintf(stderr, "usage: %s STORE TEXT | --compare [STORE-FOLDER-TO-KEEP]\n", argv[0]);
    return 2;
}
