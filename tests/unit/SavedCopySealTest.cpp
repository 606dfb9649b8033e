// SPDX-License-Identifier: GPL-3.0-or-later
// Where the rule that keeps a saved copy's scripts from running goes, and sealing a file in place.

#include "platform/SavedCopySeal.h"

#include "fakes/ReadOnlyFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char *const Rule = "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">";

struct SealCase {
    const char *name;
    const char *html;
    // The text before which the rule must stand, and the one it must follow.
    const char *before;
    const char *after;
};

class SealedCopies : public testing::TestWithParam<SealCase> { };

TEST_P(SealedCopies, PutTheRuleInFrontOfEveryScript)
{
    const QByteArray sealed = sealedCopy(GetParam().html);
    const qsizetype rule = sealed.indexOf(Rule);
    ASSERT_GE(rule, 0) << sealed.toStdString();
    EXPECT_EQ(sealed.size(), qsizetype(qstrlen(GetParam().html) + qstrlen(Rule)));
    EXPECT_LT(rule, sealed.indexOf(GetParam().before)) << sealed.toStdString();
    if (*GetParam().after) {
        EXPECT_GE(rule, sealed.indexOf(GetParam().after) + qsizetype(qstrlen(GetParam().after)))
            << sealed.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SealedCopies,
    testing::Values(SealCase { "Head", "<html><head><script>x()</script></head></html>", "<script>", "<head>" },
        SealCase { "HeadWithAttributes", "<HTML><HEAD lang=de><SCRIPT>x()</SCRIPT>", "<SCRIPT>", "<HEAD lang=de>" },
        SealCase { "HeaderIsNoHead", "<!DOCTYPE html><header>a</header><head><script>", "<script>", "<head>" },
        SealCase { "DoctypeOnly", "<!doctype html><script>x()</script>", "<script>", "<!doctype html>" },
        SealCase { "NoTags", "<script>x()</script>", "<script>", "" },
        SealCase { "UnclosedHead", "<p>a</p><head", "<p>", "" }),
    [](const testing::TestParamInfo<SealCase> &info) { return std::string(info.param.name); });

TEST(SealedCopies, ASealedCopyIsSealedOnce)
{
    const QByteArray once = sealedCopy("<html><head></head></html>");
    EXPECT_EQ(sealedCopy(once), once);
}

QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void write(const QString &file, const QByteArray &content)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
}

// The file's backgrounds point at their saved pictures and its scripts stay off; sealing it again changes
// nothing and succeeds.
TEST(SealedCopies, AFileIsRelinkedAndSealedInPlaceOnce)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Blatt20080314.htm"));
    write(file,
        "<html><head><title>Blatt</title></head><body><div style=\"background:url(&quot;http://a.de/b.png&quot;)\">"
        "</div><img src=\"Blatt_files/a.png\"><img data-lesarium-background=\"http://a.de/b.png\" "
        "src=\"Blatt_files/b.png\" hidden=\"\"></body></html>");
    const QByteArray sealed = QByteArray("<html><head>") + Rule
        + "<title>Blatt</title></head><body><div style=\"background:url(&quot;Blatt_files/b.png&quot;)\"></div>"
          "<img src=\"Blatt_files/a.png\"></body></html>";

    ASSERT_TRUE(sealSavedCopy(file));
    EXPECT_EQ(contentOf(file), sealed);
    EXPECT_TRUE(sealSavedCopy(file));
    EXPECT_EQ(contentOf(file), sealed);
}

TEST(SealedCopies, AFileThatCannotBeReadOrReplacedReportsFailureAndStaysAsItWas)
{
    QTemporaryDir folder;
    EXPECT_FALSE(sealSavedCopy(folder.filePath(QStringLiteral("fehlt.htm"))));

    const QString file = folder.filePath(QStringLiteral("Blatt.htm"));
    const QByteArray page = "<html><head></head><body>Blatt</body></html>";
    write(file, page);
    const ReadOnlyFolder readOnly(folder.path().toStdString());
    ASSERT_TRUE(readOnly.holds());
    EXPECT_FALSE(sealSavedCopy(file));
    EXPECT_EQ(contentOf(file), page);
}

} // namespace
