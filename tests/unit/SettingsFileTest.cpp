// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings file lies, and that a file the program cannot read is never written over.

#include "platform/SettingsFile.h"

#include "fakes/ReadOnlyFolder.h"

#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(SettingsFile, LiesInTheProgramsOwnFolderOfTheConfigFolder)
{
    EXPECT_EQ(SettingsFile::in("/home/leser/.config"), "/home/leser/.config/lesarium/lesarium.conf");
}

// A file without read permission for the program: a change would otherwise write it anew with only the one
// value, and the user's other settings would be lost.
TEST(SettingsFile, AFileThatCannotBeReadIsLeftAsItIs)
{
    const QTemporaryDir folder;
    const std::filesystem::path file = SettingsFile::in(folder.path().toStdString());
    std::filesystem::create_directories(file.parent_path());
    const std::string content = "[Zoom]\na.de=2\n";
    std::ofstream(file) << content;
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    {
        const WithoutFileOverrides overrides;
        ASSERT_FALSE(std::ifstream(file).is_open()) << "the file is still readable";
        SettingsFile settings(file);
        EXPECT_EQ(settings.value(QStringLiteral("Zoom/a.de")), std::nullopt);
        settings.setValue(QStringLiteral("Zoom/b.de"), QStringLiteral("3"));
        settings.remove(QStringLiteral("Zoom/a.de"));
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::stringstream written;
    written << std::ifstream(file).rdbuf();
    EXPECT_EQ(written.str(), content);
}

} // namespace
