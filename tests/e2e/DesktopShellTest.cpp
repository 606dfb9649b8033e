// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop shell starts a program file from its path's bytes: a program in a folder whose name is no valid
// UTF-8 runs, gets its arguments and belongs to no one in the test's process.

#include "platform/qt/DesktopShell.h"

#include "fakes/FileText.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

TEST(DesktopShell, StartsAProgramFromAFolderWhoseNameIsNoUtf8)
{
    const QTemporaryDir temporary;
    const std::filesystem::path root = temporary.path().toStdString();
    const std::filesystem::path folder = root / std::string("Zeitungen-\xE4\xFF");
    const std::filesystem::path report = root / "bericht";
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "LRhlp1.exe";
    // Writes its parent's process number and its arguments, then says it is done by renaming the file.
    std::ofstream(program) << "#!/bin/sh\n{ echo \"$PPID\"; printf '%s\\n' \"$@\"; } > '" << report.string()
                           << ".neu'\nmv '" << report.string() << ".neu' '" << report.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    DesktopShell().startProgram(program, { QStringLiteral("Zweite Seite") }, Shell::ShowMode::Maximized);

    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(report); }, 10000)) << "the program never ran";
    const std::string lines = fileText(report);
    const auto firstLine = lines.find('\n');
    EXPECT_NE(std::stol(lines.substr(0, firstLine)), static_cast<long>(getpid()));
    EXPECT_EQ(lines.substr(firstLine + 1), "--maximized\nZweite Seite\n");
    std::filesystem::remove_all(folder); // QTemporaryDir cannot name it
}

} // namespace
