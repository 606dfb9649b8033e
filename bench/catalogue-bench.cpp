// SPDX-License-Identifier: GPL-3.0-or-later
// Loads catalogues of 1,000, 10,000 and 100,000 lines into a real tree and opens a country and a group,
// printing the median times of several runs.

#include "QuietTree.h"
#include "app/ProgramFont.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/LineList.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "catalogue/widgets/CatalogueTreeView.h"
#include "platform/Ansi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 7;

const char *const Countries[] = {
    "Deutschland",
    "Österreich",
    "Schweiz",
    "Liechtenstein",
    "Luxemburg",
    "Belgien",
    "Niederlande",
    "Dänemark",
    "Schweden",
    "Norwegen",
    "Finnland",
    "Polen",
    "Tschechien",
    "Slowakei",
    "Ungarn",
    "Rumänien",
    "Bulgarien",
    "Griechenland",
    "Türkei",
    "Italien",
    "Frankreich",
    "Spanien",
    "Portugal",
    "Irland",
    "Großbritannien",
    "Island",
    "Estland",
    "Lettland",
    "Litauen",
    "Russland",
    "Ukraine",
    "Kasachstan",
    "Namibia",
    "Südafrika",
    "Brasilien",
    "Argentinien",
    "Chile",
    "Paraguay",
    "Kanada",
    "USA",
};

const char *const Places[] = { "Nord", "Süd", "Ost", "West", "Mitte", "Land", "Küste", "Gebirge" };
const char *const Words[] = { "Bote", "Anzeiger", "Rundschau", "Zeitung", "Blatt", "Kurier", "Nachrichten", "Post" };

std::string field(const std::string &utf8, std::size_t width)
{
    std::string bytes = Ansi::fromUnicode(QString::fromUtf8(utf8.c_str()));
    bytes.resize(width, ' ');
    return bytes;
}

// About 25 titles a group; every title is unique. The file holds the lines in random order.
std::vector<std::string> catalogue(int size)
{
    const int countries = static_cast<int>(std::size(Countries));
    const int groupsPerCountry = std::max(1, size / countries / 25);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        const int country = i % countries;
        const int group = i / countries % groupsPerCountry;
        const std::string groupName
            = std::string(Places[group % 8]) + " " + std::to_string(country * groupsPerCountry + group);
        const std::string title = std::string("Märkischer ") + Words[i % 8] + " " + std::to_string(i);
        lines.push_back(field(Countries[country], 15) + field(groupName, 30) + field(title, 30) + "https://www.zeitung"
            + std::to_string(i) + ".example.de/");
    }
    std::shuffle(lines.begin(), lines.end(), std::mt19937(size));
    return lines;
}

// Milliseconds of one call, the repaint it schedules included.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One main window's worth of state: the tree, the hidden lists and the controller.
struct Window {
    explicit Window(const std::filesystem::path &programDirectory)
        : tree(&TreeView1, ListBox1, ListBox2, programDirectory, UserFiles(programDirectory), plainTreePictures(),
            CatalogueTree::Roles { host, host, host })
    {
        setUpCatalogueTreeView(&TreeView1, programFont(10));
        TreeView1.resize(218, 500);
        TreeView1.show();
    }

    QTreeWidget TreeView1;
    LineList ListBox1;
    LineList ListBox2;
    QuietHost host;
    CatalogueTree tree;
};

void measure(int size)
{
    QTemporaryDir dir;
    const std::filesystem::path programDirectory = dir.path().toStdString() + "/";
    CatalogueFile::write(programDirectory / "LesarDB.lrx", catalogue(size));

    std::vector<double> loads;
    for (int run = 0; run < Runs; ++run) {
        Window window(programDirectory);
        loads.push_back(timed([&] { window.tree.LoadCatalogue(); }));
    }

    Window window(programDirectory);
    window.tree.LoadCatalogue();
    // Opened nodes, as the user sees them: their rebuilt children are laid out and painted.
    QTreeWidgetItem *country = window.TreeView1.topLevelItem(0);
    window.tree.TreeView1Expanding(country);
    country->setExpanded(true);
    std::vector<double> countryExpansions;
    for (int run = 0; run < Runs; ++run)
        countryExpansions.push_back(timed([&] { window.tree.TreeView1Expanding(country); }));
    QTreeWidgetItem *group = country->child(country->childCount() / 2);
    window.tree.TreeView1Expanding(group);
    group->setExpanded(true);
    std::vector<double> groupExpansions;
    for (int run = 0; run < Runs; ++run)
        groupExpansions.push_back(timed([&] { window.tree.TreeView1Expanding(group); }));

    std::printf("lines=%d load_ms=%.1f expand_country_ms=%.2f expand_group_ms=%.2f (countries=%d groups=%d "
                "titles=%d)\n",
        size, median(loads), median(countryExpansions), median(groupExpansions), window.TreeView1.topLevelItemCount(),
        country->childCount(), group->childCount());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int size : { 1000, 10000, 100000 })
        measure(size);
    return 0;
}
