// SPDX-License-Identifier: GPL-3.0-or-later
// A saved copy reaches the store whole: written beside it, moved in with the page file last, replacing an
// earlier copy only when complete; the work area vanishes afterwards.

#include "tools/CopyPlacement.h"

#include "fakes/FileText.h"

#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

namespace {

void write(const std::filesystem::path &file, const std::string &text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class CopyPlacement : public testing::Test {
protected:
    std::filesystem::path store() const { return std::filesystem::path(root_.path().toStdString()) / "offline"; }
    std::filesystem::path pageFolder() const { return store() / "Land-Nord-Blatt"; }

    // A copy as the engine writes it: the page and the folder of its parts.
    static std::filesystem::path writeCopy(const CopyWorkFolder &work, const std::string &version)
    {
        write(work.path() / "Blatt20080314_files" / "bild.png", version);
        write(work.path() / "Blatt20080314.htm", "<img src=\"Blatt20080314_files/bild.png\">" + version);
        return work.path() / "Blatt20080314.htm";
    }

    QTemporaryDir root_;
};

TEST_F(CopyPlacement, TheWorkFolderLiesBesideTheStoreAndGoesAfterwards)
{
    std::filesystem::create_directories(pageFolder());
    std::filesystem::path workPath;
    {
        CopyWorkFolder work(store());
        workPath = work.path();
        EXPECT_EQ(workPath.parent_path(), CopyWorkFolder::areaOf(store()));
        EXPECT_EQ(workPath.parent_path().parent_path(), store().parent_path());
        writeCopy(work, "eins");
    }
    EXPECT_FALSE(std::filesystem::exists(workPath));
    EXPECT_FALSE(std::filesystem::exists(CopyWorkFolder::areaOf(store())));
    EXPECT_TRUE(std::filesystem::is_empty(pageFolder())) << "a copy never placed must leave nothing in the store";
}

TEST_F(CopyPlacement, ACopyMovesInWithItsPartsAndASecondReplacesTheFirst)
{
    std::filesystem::create_directories(pageFolder());
    for (const std::string version : { "eins", "zwei" }) {
        CopyWorkFolder work(store());
        work.placeInto(writeCopy(work, version), pageFolder());
    }
    EXPECT_EQ(fileText(pageFolder() / "Blatt20080314.htm"), "<img src=\"Blatt20080314_files/bild.png\">zwei");
    EXPECT_EQ(fileText(pageFolder() / "Blatt20080314_files" / "bild.png"), "zwei");
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(pageFolder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "Blatt20080314.htm", "Blatt20080314_files" }));
    EXPECT_FALSE(std::filesystem::exists(CopyWorkFolder::areaOf(store())));
}

TEST_F(CopyPlacement, AStoreThatCannotBeWrittenKeepsTheEarlierCopy)
{
    std::filesystem::create_directories(pageFolder());
    {
        CopyWorkFolder work(store());
        work.placeInto(writeCopy(work, "eins"), pageFolder());
    }
    // A page folder that is a file cannot take the parts: the earlier copy's page stays as it was.
    const std::filesystem::path blocked = store() / "Blockiert";
    write(blocked, "kein Ordner");
    CopyWorkFolder work(store());
    EXPECT_THROW(work.placeInto(writeCopy(work, "zwei"), blocked), CopyPlacementError);
    EXPECT_EQ(fileText(pageFolder() / "Blatt20080314.htm"), "<img src=\"Blatt20080314_files/bild.png\">eins");
    EXPECT_EQ(fileText(blocked), "kein Ordner");
}

// A copy that cannot be moved in whole brings in no page file: the page is moved last, and an earlier
// page of the same name is only ever replaced, never removed first.
TEST_F(CopyPlacement, APartThatCannotBeMovedInLeavesThePageAsItWas)
{
    const struct {
        const char *name;
        bool earlierCopy;
    } rows[] = { { "no earlier copy", false }, { "an earlier copy", true } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(store());
        std::filesystem::create_directories(pageFolder());
        if (row.earlierCopy) {
            CopyWorkFolder work(store());
            work.placeInto(writeCopy(work, "eins"), pageFolder());
            std::filesystem::remove_all(pageFolder() / "Blatt20080314_files");
        }
        // A file where the folder of the parts belongs: a folder cannot take its place.
        write(pageFolder() / "Blatt20080314_files", "im Weg");
        CopyWorkFolder work(store());
        EXPECT_THROW(work.placeInto(writeCopy(work, "zwei"), pageFolder()), CopyPlacementError);
        if (row.earlierCopy) {
            EXPECT_EQ(fileText(pageFolder() / "Blatt20080314.htm"), "<img src=\"Blatt20080314_files/bild.png\">eins");
        } else {
            EXPECT_FALSE(std::filesystem::exists(pageFolder() / "Blatt20080314.htm"));
        }
        EXPECT_EQ(fileText(pageFolder() / "Blatt20080314_files"), "im Weg");
    }
}

TEST_F(CopyPlacement, APageFileOutsideTheWorkFolderIsRefusedAndStaysWhereItIs)
{
    std::filesystem::create_directories(pageFolder());
    CopyWorkFolder work(store());
    writeCopy(work, "eins");
    const std::filesystem::path outside = store().parent_path() / "Blatt20080314.htm";
    write(outside, "fremd");
    const struct {
        const char *name;
        std::filesystem::path pageFile;
    } rows[] = {
        { "a file beside the store", outside },
        { "a file in a folder of the copy", work.path() / "Blatt20080314_files" / "bild.png" },
        { "the folder of the parts", work.path() / "Blatt20080314_files" },
        { "a page never written", work.path() / "Fehlt.htm" },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(work.placeInto(row.pageFile, pageFolder()), CopyPlacementError);
        EXPECT_TRUE(std::filesystem::is_empty(pageFolder()));
    }
    EXPECT_EQ(fileText(outside), "fremd");
}

TEST_F(CopyPlacement, NoWorkFolderWhereNothingCanBeWritten)
{
    const std::filesystem::path file = store().parent_path() / "datei";
    write(file, "x");
    EXPECT_THROW(CopyWorkFolder(file / "offline"), CopyPlacementError);
}

} // namespace
