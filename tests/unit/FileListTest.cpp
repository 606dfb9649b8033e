// SPDX-License-Identifier: GPL-3.0-or-later
// The offline search's file listing: order, hidden files, masks, and links that lead back into the tree.

#include "tools/FileList.h"

#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

namespace {

class FileListTest : public testing::Test {
protected:
    FileListTest()
    {
        for (const char *name : { "b.htm", ".versteckt", "a.htm", "Zeitung2/x.htm", "Zeitung2/unter/y.htm",
                 "Zeitung1/seite.htm", "Zeitung1/.bild.gif", "Zeitung1/Titel.HTML" }) {
            std::filesystem::create_directories((root() / name).parent_path());
            std::ofstream(root() / name) << "x";
        }
        std::filesystem::create_directory_symlink(root(), root() / "Zeitung2/zurueck");
        std::filesystem::create_symlink(root() / "a.htm", root() / "verweis.htm");
    }

    std::filesystem::path root() const { return dir_.path().toStdString(); }

    std::vector<std::string> relative(const PathList &list) const
    {
        std::vector<std::string> names;
        for (const std::filesystem::path &path : list)
            names.push_back(path.lexically_relative(root()).string());
        return names;
    }

    QTemporaryDir dir_;
};

TEST_F(FileListTest, OwnFilesFirstThenFoldersDepthFirstByName)
{
    PathList list;
    BuildFileList(root(), "*.*", list, true, true);
    const std::vector<std::string> expected = { ".versteckt", "a.htm", "b.htm", "verweis.htm", "Zeitung1/.bild.gif",
        "Zeitung1/Titel.HTML", "Zeitung1/seite.htm", "Zeitung2/x.htm", "Zeitung2/unter/y.htm" };
    EXPECT_EQ(relative(list), expected);
    for (const std::filesystem::path &path : list)
        EXPECT_TRUE(path.is_absolute());
}

TEST_F(FileListTest, FlagsAndMask)
{
    PathList list { "/vorher" };
    BuildFileList(root() / "Zeitung1", "*.htm", list, false, false);
    EXPECT_EQ(list, (PathList { "/vorher", root() / "Zeitung1/seite.htm" }));

    BuildFileList(root(), "*.*", list, false, true);
    EXPECT_EQ(relative(list), (std::vector<std::string> { ".versteckt", "a.htm", "b.htm", "verweis.htm" }));

    BuildFileList(std::filesystem::path(), "*.*", list, true, true);
    EXPECT_TRUE(list.empty());

    BuildFileList(root() / "fehlt", "*.*", list, true, true);
    EXPECT_TRUE(list.empty());
}

TEST(FileMask, Matches)
{
    const struct {
        const char *name;
        const char *mask;
        bool matches;
    } cases[] = {
        { "seite.htm", "*.*", true },
        { "ohnepunkt", "*.*", true },
        { ".versteckt", "*", true },
        { "seite.htm", "*.htm", true },
        { "seite.html", "*.htm", false },
        { "seite.html", "*.htm?", true },
        { "a.b.htm", "*.htm", true },
        { "seite.htm", "s?ite*", true },
        { "seite.htm", "x*", false },
        { "seite", "seite*", true },
        { "seite.htm", "*.htm**", true },
        { "seite", "seite?", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.mask);
        EXPECT_EQ(matchesMask(c.name, c.mask), c.matches);
    }
}

} // namespace
