// SPDX-License-Identifier: GPL-3.0-or-later
// The check that a page save really wrote its file, and the seal after it.

#include "platform/WrittenCopy.h"

#include "fakes/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace {

const QByteArray Rule = "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">";
const QByteArray Page = "<html><head></head><body>Blatt</body></html>";

// What the engine left at the path it reported saved.
enum class Left { Nothing, Folder, File };

struct WrittenCase {
    const char *name;
    Left left;
    QByteArray content;
    // The folder of the copy cannot be written, so the file cannot be replaced by its sealed text.
    bool readOnly;
    WrittenCopy expected;
    // The file's content afterwards.
    QByteArray after;
};

class WrittenCopies : public testing::TestWithParam<WrittenCase> { };

TEST_P(WrittenCopies, AreLookedForAndSealed)
{
    const WrittenCase &c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Blatt20080314.htm"));
    if (c.left == Left::Folder) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Blatt20080314.htm")));
    }
    if (c.left == Left::File) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
    }
    std::optional<ReadOnlyFolder> readOnly;
    if (c.readOnly) {
        readOnly.emplace(folder.path().toStdString());
        ASSERT_TRUE(readOnly->holds());
    }

    EXPECT_EQ(checkWrittenCopy(file), c.expected);
    if (c.left == Left::File) {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, WrittenCopies,
    testing::Values(WrittenCase { "NothingWritten", Left::Nothing, {}, false, WrittenCopy::Missing, {} },
        WrittenCase { "AFolderInItsPlace", Left::Folder, {}, false, WrittenCopy::Missing, {} },
        // An empty file is a written page all the same: the check asks for the file, not for a length.
        WrittenCase { "EmptyFile", Left::File, "", false, WrittenCopy::Sealed, Rule },
        WrittenCase { "WrittenPage", Left::File, Page, false, WrittenCopy::Sealed,
            "<html><head>" + Rule + "</head><body>Blatt</body></html>" },
        WrittenCase { "WrittenPageThatCannotBeReplaced", Left::File, Page, true, WrittenCopy::Unsealed, Page }),
    [](const testing::TestParamInfo<WrittenCase> &info) { return std::string(info.param.name); });

} // namespace
