// SPDX-License-Identifier: GPL-3.0-or-later
// Where the rule that keeps a saved copy's scripts from running goes, and sealing a file in place.

#include "platform/SavedCopySeal.h"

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

TEST(SealedCopies, AFileIsSealedInPlaceAndAMissingOneReportsFailure)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Blatt20080314.htm"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<html><head><title>Blatt</title></head><body><img src=\"Blatt_files/a.png\"></body></html>");
    }
    ASSERT_TRUE(sealSavedCopy(file));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(),
        QByteArray("<html><head>") + Rule
            + "<title>Blatt</title></head><body><img src=\"Blatt_files/a.png\"></body></html>");
    EXPECT_FALSE(sealSavedCopy(folder.filePath(QStringLiteral("fehlt.htm"))));
}

} // namespace
