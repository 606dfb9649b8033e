// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's trash takes files and folders into the user's data folder's Trash, each with its note of where it
// came from, and says so when it cannot: the item then stays where it was, and nothing lands anywhere else.

#include "platform/qt/DesktopTrash.h"

#include "fakes/FileText.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

class DesktopTrashTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary_.isValid());
        fs::create_directories(dataHome());
        fs::create_directories(folder());
        setDataHome(dataHome());
        // The trash of the user's data folder takes what lies on the home's file system; an item elsewhere goes to
        // the trash at the top of its own file system. The home is put beside the items, wherever the temporary
        // folder lies.
        qputenv("HOME", QByteArray::fromStdString(root().string()));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", earlierDataHome_);
        qputenv("HOME", earlierHome_);
    }

    static void setDataHome(const fs::path &path)
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path.string()));
    }
    fs::path root() const { return temporary_.path().toStdString(); }
    fs::path dataHome() const { return root() / "data"; }
    fs::path folder() const { return root() / "offline" / "Deutschland-Zeitungen-Tagblatt"; }
    static fs::path trashFiles(const fs::path &home) { return home / "Trash" / "files"; }
    static fs::path write(const fs::path &file, const std::string &content)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    // The original path the trash's note names for an item in the trash.
    static std::string notedPath(const fs::path &home, const std::string &name)
    {
        const std::string note = fileText(home / "Trash" / "info" / (name + ".trashinfo"));
        const auto start = note.find("\nPath=");
        if (start == std::string::npos)
            return {};
        return note.substr(start + 6, note.find('\n', start + 6) - start - 6);
    }

    DesktopTrash trash_;

private:
    QTemporaryDir temporary_;
    QByteArray earlierDataHome_ = qgetenv("XDG_DATA_HOME");
    QByteArray earlierHome_ = qgetenv("HOME");
};

TEST_F(DesktopTrashTest, APageGoesIntoTheTrashWithANoteOfWhereItLay)
{
    const fs::path page = write(folder() / "Tagblatt20240314.htm", "<p>Titelseite</p>");

    EXPECT_EQ(trash_.moveToTrash(page), std::nullopt);

    EXPECT_FALSE(fs::exists(page));
    EXPECT_EQ(fileText(trashFiles(dataHome()) / "Tagblatt20240314.htm"), "<p>Titelseite</p>");
    EXPECT_EQ(notedPath(dataHome(), "Tagblatt20240314.htm"), page.string());
}

TEST_F(DesktopTrashTest, AFolderGoesWholeAndASecondItemOfTheSameNameKeepsTheFirst)
{
    const fs::path files = folder() / "Tagblatt20240314_files";
    write(files / "logo.png", "erstes");
    ASSERT_EQ(trash_.moveToTrash(files), std::nullopt);
    write(files / "logo.png", "zweites");

    EXPECT_EQ(trash_.moveToTrash(files), std::nullopt);

    EXPECT_FALSE(fs::exists(files));
    EXPECT_EQ(fileText(trashFiles(dataHome()) / "Tagblatt20240314_files" / "logo.png"), "erstes");
    int secondCopies = 0;
    for (const auto &entry : fs::directory_iterator(trashFiles(dataHome()))) {
        if (entry.path().filename() != "Tagblatt20240314_files") {
            EXPECT_EQ(fileText(entry.path() / "logo.png"), "zweites");
            ++secondCopies;
        }
    }
    EXPECT_EQ(secondCopies, 1);
}

TEST_F(DesktopTrashTest, AUserDataFolderNotYetThereIsMadeForTheTrash)
{
    const fs::path newHome = root() / "neu" / "share";
    setDataHome(newHome);
    const fs::path page = write(folder() / "Tagblatt20240314.htm", "Seite");

    EXPECT_EQ(trash_.moveToTrash(page), std::nullopt);

    EXPECT_EQ(fileText(trashFiles(newHome) / "Tagblatt20240314.htm"), "Seite");
    EXPECT_FALSE(fs::exists(fs::current_path() / "files" / "Tagblatt20240314.htm"));
}

TEST_F(DesktopTrashTest, ALinkGoesAsTheLinkAndWhatItPointsToStays)
{
    const fs::path target = write(root() / "anderswo" / "eigene.htm", "nicht anfassen");
    const fs::path link = folder() / "Tagblatt20240314.htm";
    fs::create_symlink(target, link);

    EXPECT_EQ(trash_.moveToTrash(link), std::nullopt);

    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(fs::is_symlink(trashFiles(dataHome()) / "Tagblatt20240314.htm"));
    EXPECT_EQ(fileText(target), "nicht anfassen");
}

TEST_F(DesktopTrashTest, WhatCannotGoIsNamedAndStaysWhereItWas)
{
    struct Case {
        const char *name;
        std::string fileName;
        bool write;
        bool blockTrash;
        const char *cause;
    };
    const Case cases[] = {
        { "Missing", "Tagblatt20240313.htm", false, false, "nicht vorhanden" },
        { "NameNoUtf8",
            "Tagblatt\xFF"
            "20240314.htm",
            true, false, "kein gültiges UTF-8" },
        // A file where the trash's folder belongs: Qt would take the working directory for the trash.
        { "TrashBlocked", "Tagblatt20240315.htm", true, true, "kein Papierkorb zu finden" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path home = root() / c.name;
        fs::create_directories(home);
        setDataHome(home);
        if (c.blockTrash)
            write(home / "Trash", "kein Ordner");
        const fs::path page = folder() / c.fileName;
        if (c.write)
            write(page, "bleibt");
        const bool hadFiles = fs::exists(fs::current_path() / "files");

        const std::optional<QString> refusal = trash_.moveToTrash(page);

        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(refusal->startsWith(QStringLiteral("Nicht in den Papierkorb verschoben: ")))
            << refusal->toStdString();
        EXPECT_TRUE(refusal->contains(QString::fromUtf8(c.cause))) << refusal->toStdString();
        if (c.write) {
            EXPECT_EQ(fileText(page), "bleibt");
        }
        EXPECT_FALSE(fs::exists(home / "Trash" / "files" / c.fileName));
        EXPECT_EQ(fs::exists(fs::current_path() / "files"), hadFiles);
        EXPECT_FALSE(fs::exists(fs::current_path() / "files" / c.fileName));
        fs::remove(page);
    }
}

} // namespace
