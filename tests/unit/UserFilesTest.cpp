// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's files live: the rule over program folders in and out of /usr, writable or not; the data
// folder from the environment; write access and the making of the folder on a real file system.

#include "platform/UserFiles.h"

#include "fakes/ReadOnlyFolder.h"
#include "platform/InOutError.h"
#include "platform/SystemUserFolders.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

class ScriptedFolders : public UserFolders {
public:
    bool canWrite(const std::filesystem::path &) const override { return writable; }
    std::filesystem::path dataHome() const override { return "/home/leser/.local/share"; }
    std::filesystem::path configHome() const override { return "/home/leser/.config"; }
    bool writable = true;
};

struct PlaceCase {
    const char *name;
    const char *programDirectory;
    bool writable;
    bool besideProgram;
};

class UserFilesPlace : public testing::TestWithParam<PlaceCase> { };

TEST_P(UserFilesPlace, BesideAWritableProgramFolderOutsideUsrElseInTheDataFolder)
{
    const PlaceCase &c = GetParam();
    ScriptedFolders system;
    system.writable = c.writable;

    const UserFiles files = UserFiles::choose(c.programDirectory, system);

    const std::filesystem::path folder
        = c.besideProgram ? std::filesystem::path(c.programDirectory) : "/home/leser/.local/share/lesarium";
    EXPECT_EQ(files.folder(), folder);
    EXPECT_EQ(files.offlineStore(), folder / "offline");
    EXPECT_EQ(files.personalCatalogue(), folder / "LesapDB.lrx");
    EXPECT_EQ(files.exitFlag(), folder / "Lesar.lr1");
    EXPECT_EQ(files.manualSaveMarker(), folder / "Lesar.lr2");
}

INSTANTIATE_TEST_SUITE_P(Folders, UserFilesPlace,
    testing::Values(PlaceCase { "BuiltFolder", "/home/leser/lesarium/build/program", true, true },
        PlaceCase { "ReadOnlyFolder", "/opt/lesarium", false, false },
        PlaceCase { "InstalledPackageStartedByRoot", "/usr/lib/lesarium", true, false },
        PlaceCase { "InstalledPackage", "/usr/lib/lesarium", false, false },
        PlaceCase { "UsrLocal", "/usr/local/lib/lesarium", true, false },
        PlaceCase { "UsrItself", "/usr", true, false },
        PlaceCase { "NameThatOnlyBeginsWithUsr", "/usrdata/lesarium", true, true },
        PlaceCase { "TheRootAboveUsr", "/", true, true },
        PlaceCase { "LeavesUsrByDotDot", "/usr/../home/leser/lesarium", true, true },
        PlaceCase { "EntersUsrByDotDot", "/home/../usr/lib/lesarium", true, false }),
    [](const testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

std::filesystem::path passwordHome()
{
    const passwd *entry = ::getpwuid(::getuid());
    return entry ? entry->pw_dir : "";
}

TEST(UserFilesDataHome, XdgDataHomeWhenAbsoluteElseHomesLocalShare)
{
    struct Row {
        const char *name, *xdg, *home;
        std::filesystem::path expected;
    };
    const Row rows[] = {
        { "absolute", "/srv/daten", "/home/leser", "/srv/daten" },
        { "relative ignored", "daten", "/home/leser", "/home/leser/.local/share" },
        { "empty ignored", "", "/home/leser", "/home/leser/.local/share" },
        { "unset", nullptr, "/home/leser", "/home/leser/.local/share" },
        { "no home", nullptr, nullptr, passwordHome() / ".local/share" },
        { "empty home", nullptr, "", passwordHome() / ".local/share" },
    };
    for (const Row &row : rows)
        EXPECT_EQ(dataHomeFrom(row.xdg, row.home), row.expected) << row.name;
}

TEST(UserFilesConfigHome, XdgConfigHomeWhenAbsoluteElseHomesConfig)
{
    struct Row {
        const char *name, *xdg, *home;
        std::filesystem::path expected;
    };
    const Row rows[] = {
        { "absolute", "/srv/einstellungen", "/home/leser", "/srv/einstellungen" },
        { "relative ignored", "einstellungen", "/home/leser", "/home/leser/.config" },
        { "unset", nullptr, "/home/leser", "/home/leser/.config" },
        { "no home", nullptr, nullptr, passwordHome() / ".config" },
    };
    for (const Row &row : rows)
        EXPECT_EQ(configHomeFrom(row.xdg, row.home), row.expected) << row.name;
}

// The variables of the running program, each for its own folder.
TEST(UserFilesSystemFolders, ComeFromTheirOwnVariables)
{
    struct SavedVariable {
        const char *name;
        std::optional<std::string> value;
    };
    SavedVariable saved[] = { { "XDG_DATA_HOME", {} }, { "XDG_CONFIG_HOME", {} } };
    for (SavedVariable &variable : saved) {
        if (const char *value = std::getenv(variable.name))
            variable.value = value;
    }
    ::setenv("XDG_DATA_HOME", "/srv/daten", 1);
    ::setenv("XDG_CONFIG_HOME", "/srv/einstellungen", 1);
    const SystemUserFolders system;
    EXPECT_EQ(system.dataHome(), "/srv/daten");
    EXPECT_EQ(system.configHome(), "/srv/einstellungen");
    for (const SavedVariable &variable : saved) {
        if (variable.value)
            ::setenv(variable.name, variable.value->c_str(), 1);
        else
            ::unsetenv(variable.name);
    }
}

TEST(UserFilesOnDisk, WriteAccessAsTheKernelGrantsIt)
{
    QTemporaryDir temporary;
    const std::filesystem::path folder = temporary.path().toStdString();
    const SystemUserFolders system;
    EXPECT_TRUE(system.canWrite(folder));
    EXPECT_FALSE(system.canWrite(folder / "fehlt"));
    {
        // Writable but not searchable: no file can be made in it.
        const std::filesystem::path unsearchable = folder / "ohneSuche";
        std::filesystem::create_directory(unsearchable);
        std::filesystem::permissions(
            unsearchable, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        const WithoutFileOverrides overrides;
        ASSERT_FALSE(std::ofstream(unsearchable / "probe")) << "the folder is still searchable";
        EXPECT_FALSE(system.canWrite(unsearchable));
    }
    std::filesystem::permissions(folder / "ohneSuche", std::filesystem::perms::owner_all);
    {
        const ReadOnlyFolder readOnly(folder);
        ASSERT_TRUE(readOnly.holds()) << "the folder is still writable";
        EXPECT_FALSE(system.canWrite(folder));
        EXPECT_EQ(UserFiles::choose(folder, system).folder(), system.dataHome() / "lesarium");
    }
    EXPECT_EQ(UserFiles::choose(folder, system).folder(), folder);
}

TEST(UserFilesOnDisk, TheFolderIsMadeWithItsParentsAndAFailureThrows)
{
    QTemporaryDir temporary;
    const std::filesystem::path home = temporary.path().toStdString();
    const UserFiles files(home / ".local" / "share" / "lesarium");
    files.makeFolder();
    files.makeFolder(); // a second time finds it
    EXPECT_TRUE(std::filesystem::is_directory(files.folder()));

    std::ofstream(home / "datei") << "x";
    EXPECT_THROW(UserFiles(home / "datei" / "lesarium").makeFolder(), InOutError);
    EXPECT_THROW(UserFiles(home / "datei").makeFolder(), InOutError);
    std::filesystem::create_directory_symlink(files.folder(), home / "verweis");
    EXPECT_NO_THROW(UserFiles(home / "verweis").makeFolder());
    std::filesystem::create_symlink(home / "datei", home / "verweisAufDatei");
    EXPECT_THROW(UserFiles(home / "verweisAufDatei").makeFolder(), InOutError);
    std::filesystem::create_symlink(home / "fehlt", home / "verweisInsLeere");
    EXPECT_THROW(UserFiles(home / "verweisInsLeere").makeFolder(), InOutError);
    const ReadOnlyFolder readOnly(home);
    ASSERT_TRUE(readOnly.holds());
    EXPECT_THROW(UserFiles(home / "neu" / "lesarium").makeFolder(), InOutError);
}

} // namespace
