// SPDX-License-Identifier: GPL-3.0-or-later
// Paths shown as text mapped back to the files on disk, also where names are no valid UTF-8.

#include "platform/ProgramFiles.h"

#include <QString>
#include <QTemporaryDir>

#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(NativePath, ShownTextLeadsBackToTheFileItStandsFor)
{
    const QTemporaryDir temporary;
    const std::filesystem::path root = temporary.path().toStdString();
    std::filesystem::create_directories(root / "Fremd\xff");
    std::filesystem::create_directories(root / "Zwei");
    std::ofstream(root / "Fremd\xff" / "Zeitung\xe4.htm") << "x";
    std::ofstream(root / "Fremd\xff" / "Blatt.htm") << "x";
    std::ofstream(root / "Zwei" / "A\xe4.htm") << "x";
    std::ofstream(root / "Zwei" / "A\xfc.htm") << "x";
    const QString shown = temporary.path();

    struct Row {
        const char *name;
        QString text;
        std::optional<std::filesystem::path> file;
    };
    const Row rows[] = {
        { "folder and file of Latin-1 bytes", shown + QStringLiteral("/Fremd\uFFFD/Zeitung\uFFFD.htm"),
            root / "Fremd\xff" / "Zeitung\xe4.htm" },
        { "plain name in such a folder", shown + QStringLiteral("/Fremd\uFFFD/Blatt.htm"),
            root / "Fremd\xff" / "Blatt.htm" },
        { "two files showing alike", shown + QStringLiteral("/Zwei/A\uFFFD.htm"), std::nullopt },
        { "missing file", shown + QStringLiteral("/Fremd\uFFFD/fehlt.htm"), std::nullopt },
        { "relative path", QStringLiteral("Fremd/Blatt.htm"), std::nullopt },
        { "relative path of a folder under the root", shown.mid(1) + QStringLiteral("/Zwei"), std::nullopt },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(nativePathOf(row.text), row.file);
    }
    std::filesystem::remove_all(root / "Fremd\xff"); // Qt's own removal cannot name it
    std::filesystem::remove_all(root / "Zwei");
}

} // namespace
