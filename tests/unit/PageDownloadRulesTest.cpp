// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a page into the offline store: folder names from tree paths, the folders made on disk, and the
// key strings for both modes.

#include "tools/PageDownloadRules.h"

#include "fakes/ReadOnlyFolder.h"
#include "platform/InOutError.h"
#include "platform/ProgramFiles.h"

#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

namespace {

struct FolderNameCase {
    const char *name;
    const char *pathText;
    const char *folderName;
};

class FolderNames : public testing::TestWithParam<FolderNameCase> { };

TEST_P(FolderNames, FollowTheTreePath)
{
    EXPECT_EQ(pageFolderName(QString::fromUtf8(GetParam().pathText)), QString::fromUtf8(GetParam().folderName));
}

INSTANTIATE_TEST_SUITE_P(Rules, FolderNames,
    testing::Values(
        FolderNameCase { "ThreeLevels", "Land / Region / Tageszeitung Nord", "Land-Region-TageszeitungNord" },
        FolderNameCase { "Umlauts", "Österreich / Kärnten / Die Größte", "Österreich-Kärnten-DieGrößte" },
        FolderNameCase { "OnlyBlanks", "    ", "" },
        FolderNameCase { "SlashInTitle", "Land / Nord / Blatt 1/2", "Land-Nord-Blatt1-2" },
        FolderNameCase { "DotDot", "..", ".." },
        FolderNameCase { "ControlCharactersTrimmed", "\t\x01Land / Nord\r\n", "Land-Nord" },
        FolderNameCase { "LastControlCharacterTrimmed", "\x1FLand\x1F", "Land" },
        FolderNameCase { "InnerControlKept", "A\tB", "A\tB" },
        FolderNameCase { "OtherCharactersKept", "A?:*\\B", "A?:*\\B" }),
    [](const testing::TestParamInfo<FolderNameCase> &info) { return std::string(info.param.name); });

class StoreFolders : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    std::filesystem::path program() const { return dir_.path().toStdString(); }
    std::filesystem::path store() const { return program() / "offline"; }

    QTemporaryDir dir_;
    // Nothing here may change the working directory.
    const std::filesystem::path startDirectory_ = std::filesystem::current_path();
};

TEST_F(StoreFolders, MissingStoreAndFolderAreMadeAndTheWorkingDirectoryStays)
{
    const std::filesystem::path pageFolder = preparePageFolder(store(), QStringLiteral("Land-Nord"));
    EXPECT_EQ(pageFolder.string(), (store() / "Land-Nord").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(store() / "Land-Nord"));
    EXPECT_EQ(std::filesystem::current_path(), startDirectory_);
}

TEST_F(StoreFolders, ExistingFolderIsReusedWithItsFiles)
{
    std::filesystem::create_directories(store() / "Land-Nord");
    const std::filesystem::path kept = store() / "Land-Nord" / "Alt.htm";
    std::ofstream(kept) << "alt";
    EXPECT_NO_THROW(preparePageFolder(store(), QStringLiteral("Land-Nord")));
    EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST_F(StoreFolders, RefusedNamesMakeNothingOutsideTheStore)
{
    for (const QString &name :
        { QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("A") + QChar(0) }) {
        try {
            preparePageFolder(store(), name);
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const StoreFolderError &error) {
            // A NUL ends both texts alike.
            const std::string expected = "Fehler beim Erstellen von " + (store() / name.toStdString()).string() + " !";
            EXPECT_STREQ(error.what(), expected.c_str());
        }
    }
    // Only the store itself was made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(program()), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store()), {}), 0);
}

TEST_F(StoreFolders, StoreThatCannotBeMadeNamesTheStore)
{
    const std::filesystem::path blocked = program() / "missing" / "offline";
    try {
        preparePageFolder(blocked, QStringLiteral("Land"));
        FAIL() << "no error";
    } catch (const StoreFolderError &error) {
        EXPECT_EQ(std::string(error.what()), "Fehler beim Erstellen von " + blocked.string() + " !");
    }
}

TEST_F(StoreFolders, FolderThatCannotBeMadeNamesTheFolder)
{
    std::filesystem::create_directories(store());
    std::ofstream(store() / "Blatt") << "a file in the way";
    try {
        preparePageFolder(store(), QStringLiteral("Blatt"));
        FAIL() << "no error";
    } catch (const StoreFolderError &error) {
        EXPECT_EQ(std::string(error.what()), "Fehler beim Erstellen von " + (store() / "Blatt").string() + " !");
    }
    EXPECT_EQ(std::filesystem::current_path(), startDirectory_);
}

TEST_F(StoreFolders, FolderThatCannotBeEnteredIsAnInOutError)
{
    std::ofstream(program() / "Datei") << "a file";
    for (const std::filesystem::path &folder : { program() / "nowhere", program() / "Datei" })
        EXPECT_THROW(checkEnterable(folder), InOutError) << folder;
    EXPECT_NO_THROW(checkEnterable(program()));
    EXPECT_NO_THROW(checkEnterable(program() / ""));
}

// A folder that may be read but not searched is there, yet cannot be entered: the store is checked before the
// name and the page folder, and the page folder before any key could be typed into it.
TEST_F(StoreFolders, FolderThatCannotBeSearchedIsAnInOutErrorNamingIt)
{
    const struct {
        const char *name;
        const char *locked; // below the program folder
        const char *folderName;
    } rows[] = {
        { "store", "offline", "Land-Nord" },
        { "store before a refused name", "offline", ".." },
        { "page folder", "offline/Land-Nord", "Land-Nord" },
    };
    using std::filesystem::perms;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path locked = program() / row.locked;
        std::filesystem::create_directories(locked);
        std::ofstream(locked / "Alt.htm") << "alt";
        std::string message;
        {
            const WithoutFileOverrides likeAUser;
            std::filesystem::permissions(locked, perms::owner_read | perms::owner_write);
            ASSERT_FALSE(std::ifstream(locked / "Alt.htm").is_open()) << "the folder can still be searched";
            try {
                preparePageFolder(store(), QString::fromUtf8(row.folderName));
                ADD_FAILURE() << "no error";
            } catch (const InOutError &error) {
                message = error.what();
            } catch (const std::exception &error) {
                message = std::string("another error: ") + error.what();
            }
            std::filesystem::permissions(locked, perms::owner_all);
        }
        EXPECT_EQ(message, "cannot enter " + locked.string() + ": Permission denied");
        EXPECT_EQ(std::filesystem::current_path(), startDirectory_);
        std::filesystem::remove_all(store());
    }
}

struct KeysCase {
    const char *name;
    const char *pageFolder;
    bool manual;
    const char *keys;
};

class DownloadKeys : public testing::TestWithParam<KeysCase> { };

TEST_P(DownloadKeys, FillTheDialog)
{
    const KeysCase &c = GetParam();
    EXPECT_EQ(
        pageDownloadKeys(std::filesystem::path(c.pageFolder), QDate(2008, 3, 14), c.manual), QString::fromUtf8(c.keys));
}

INSTANTIATE_TEST_SUITE_P(Modes, DownloadKeys,
    testing::Values(KeysCase { "Automatic", "/apps/reader/offline/Land-Region-TageszeitungNord/", false,
                        "{HOME}/apps/reader/offline/Land-Region-TageszeitungNord/{END}20080314{ENTER}" },
        KeysCase { "Manual", "/apps/reader/offline/Land-Region-TageszeitungNord/", true,
            "{HOME}/apps/reader/offline/Land-Region-TageszeitungNord/{END}" },
        KeysCase { "ReservedCharactersQuoted", "/a+b/offline/Blatt(1)~{x}%^[y]/", false,
            "{HOME}/a{+}b/offline/Blatt{(}1{)}{~}{{}x{}}{%}{^}{[}y{]}/{END}20080314{ENTER}" },
        KeysCase { "Umlauts", "/pc/offline/Österreich-Kärnten/", true, "{HOME}/pc/offline/Österreich-Kärnten/{END}" }),
    [](const testing::TestParamInfo<KeysCase> &info) { return std::string(info.param.name); });

} // namespace
