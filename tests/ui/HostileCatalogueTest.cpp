// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue files no program of ours wrote, loaded by the real start-up: the window comes up with what
// the file holds or says the data are missing, and neither catalogue file is changed.

#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "fakes/FileText.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace {

const QString NoData = QStringLiteral("Die Zeitungsdaten fehlen oder sind nicht lesbar!");

std::string scrambled(std::string text)
{
    CatalogueFile::scramble(text);
    return text;
}

// Random bytes, the same in every run; without the end mark byte 26 the reader takes all of them.
std::string garbage(std::size_t size, bool withEndMarks)
{
    std::mt19937 generator(15);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char &at : bytes) {
        do
            at = static_cast<char>(byte(generator));
        while (!withEndMarks && at == '\x1a');
    }
    return bytes;
}

QByteArray rawText(const QTreeWidgetItem *node)
{
    return node->data(0, CatalogueTree::RawTextRole).toByteArray();
}

struct HostileCase {
    const char *name;
    const char *file; // the hostile one; the other catalogue, if any, is a good one
    bool withGoodFullCatalogue;
    std::string bytes;
    bool noDataMessage;
    // The only top-level node and its only child, when the file holds one line.
    std::optional<std::string> onlyCountry;
    std::optional<std::string> onlyGroup;
};

void PrintTo(const HostileCase &row, std::ostream *out)
{
    *out << row.name;
}

class HostileCatalogue : public testing::TestWithParam<HostileCase> { };

TEST_P(HostileCatalogue, StartsWithWhatTheFileHoldsAndKeepsTheFiles)
{
    const HostileCase &c = GetParam();
    FakeProgram program;
    if (c.withGoodFullCatalogue)
        CatalogueFile::write(program.file("LesarDB.lrx"),
            { catalogueLine("Deutschland", "Berlin", "Tagesspiegel", "https://t.example/") });
    program.writeFile(c.file, c.bytes);
    const std::string goodBefore = fileText(program.file("LesarDB.lrx"));

    {
        TForm1 form(program.platform());
        form.show();
        QTreeWidget *tree = form.TreeView1;

        EXPECT_EQ(program.dialogs->messages, c.noDataMessage ? QStringList { NoData } : QStringList {});
        EXPECT_EQ(tree->topLevelItemCount() == 0, c.noDataMessage);
        // Every country once: the tree is built from the sorted full catalogue or the personal one as it is.
        std::set<QByteArray> countries;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            countries.insert(rawText(tree->topLevelItem(i)));
        if (std::string(c.file) == "LesarDB.lrx") {
            EXPECT_EQ(static_cast<int>(countries.size()), tree->topLevelItemCount());
        }
        if (c.onlyCountry) {
            ASSERT_EQ(tree->topLevelItemCount(), 1);
            EXPECT_EQ(rawText(tree->topLevelItem(0)).toStdString(), *c.onlyCountry);
        }
        // Opening the first node builds its children from the same lines.
        if (QTreeWidgetItem *first = tree->topLevelItem(0)) {
            tree->setCurrentItem(first);
            tree->expandItem(first);
            EXPECT_FALSE(form.Panel1->text().isEmpty());
            if (c.onlyGroup) {
                ASSERT_EQ(first->childCount(), 1);
                EXPECT_EQ(rawText(first->child(0)).toStdString(), *c.onlyGroup);
            }
        }
        EXPECT_EQ(program.dialogs->messages.size(), c.noDataMessage ? 1 : 0);
    }

    EXPECT_TRUE(fileText(program.file(c.file)) == c.bytes) << "the hostile file was changed";
    if (c.withGoodFullCatalogue) {
        EXPECT_EQ(fileText(program.file("LesarDB.lrx")), goodBefore);
    }
}

const std::size_t TenMegabytes = std::size_t { 10 } * 1024 * 1024;
const std::string OneHugeLine = scrambled(std::string(TenMegabytes, 'x'));
const std::string Garbage = garbage(std::size_t { 1024 } * 1024, true);
const std::string GarbageWithoutEndMark = garbage(std::size_t { 1024 } * 1024, false);

INSTANTIATE_TEST_SUITE_P(Files, HostileCatalogue,
    testing::Values(HostileCase { "FullCatalogueOfOneLineOf10MB", "LesarDB.lrx", false, OneHugeLine, false,
                        std::string(15, 'x'), std::string(30, 'x') },
        HostileCase { "PersonalCatalogueOfOneLineOf10MB", "LesapDB.lrx", true, OneHugeLine, false, std::string(15, 'x'),
            std::string(30, 'x') },
        HostileCase { "FullCatalogueOfBinaryGarbage", "LesarDB.lrx", false, Garbage, false, {}, {} },
        HostileCase { "PersonalCatalogueOfBinaryGarbage", "LesapDB.lrx", true, Garbage, false, {}, {} },
        HostileCase {
            "FullCatalogueOfGarbageWithoutEndMark", "LesarDB.lrx", false, GarbageWithoutEndMark, false, {}, {} },
        HostileCase {
            "PersonalCatalogueOfGarbageWithoutEndMark", "LesapDB.lrx", true, GarbageWithoutEndMark, false, {}, {} },
        HostileCase { "GarbageAfterTheEndMark", "LesarDB.lrx", false, '\x1a' + Garbage, true, {}, {} }),
    [](const testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.name); });

} // namespace
