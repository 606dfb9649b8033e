// SPDX-License-Identifier: GPL-3.0-or-later
// The search over the whole store: hits in listing order, unreadable files skipped, progress reported.

#include "tools/StoreSearch.h"

#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

namespace {

class StoreSearchTest : public testing::Test {
protected:
    StoreSearchTest()
    {
        write("b/seite.htm", "Der Bundestag tagt");
        write("a/seite.htm", "nichts");
        write("a/bild_files/skript.js", "var bundestag = 1;");
        write("c.htm", "BUNDESTAG");
    }

    std::filesystem::path root() const { return dir_.path().toStdString(); }
    void write(const char *name, const char *text) const
    {
        std::filesystem::create_directories((root() / name).parent_path());
        std::ofstream(root() / name) << text;
    }

    QTemporaryDir dir_;
};

TEST_F(StoreSearchTest, LeavesTheHitsInListingOrder)
{
    PathList files { "/alt" };
    StoreSearch::run(root(), QStringLiteral("bundestag"), files);
    EXPECT_EQ(files, (PathList { root() / "c.htm", root() / "a/bild_files/skript.js", root() / "b/seite.htm" }));
}

TEST_F(StoreSearchTest, SkipsAFileThatCannotBeReadAndGoesOn)
{
    PathList files;
    // The list stands when the first progress comes; a file that vanishes then cannot be opened.
    StoreSearch::run(root(), QStringLiteral("bundestag"), files, [this](std::size_t searched, std::size_t) {
        if (searched == 0)
            std::filesystem::remove(root() / "c.htm");
    });
    EXPECT_EQ(files, (PathList { root() / "a/bild_files/skript.js", root() / "b/seite.htm" }));
}

TEST_F(StoreSearchTest, ReportsProgressFromStartToEnd)
{
    std::vector<std::pair<std::size_t, std::size_t>> reports;
    PathList files;
    StoreSearch::run(
        root(), QStringLiteral("bundestag"), files,
        [&reports](std::size_t searched, std::size_t listed) { reports.emplace_back(searched, listed); },
        std::chrono::milliseconds(0));
    using Report = std::pair<std::size_t, std::size_t>;
    const std::vector<Report> expected = { { 0, 4 }, { 1, 4 }, { 2, 4 }, { 3, 4 }, { 4, 4 }, { 4, 4 } };
    EXPECT_EQ(reports, expected);
}

} // namespace
