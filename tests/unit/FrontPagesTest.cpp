// SPDX-License-Identifier: GPL-3.0-or-later
// The papers the front-page command takes, the course of a batch of them, and its summary.

#include "fakes/CatalogueLines.h"
#include "tools/FrontPageBatch.h"
#include "tools/FrontPageList.h"

#include <gtest/gtest.h>
#include <optional>
#include <type_traits>

namespace {

const std::vector<std::string> Lines = {
    catalogueLine("Land", "Nord", "Tagesblatt", "http://a.test/"),
    catalogueLine("Land", "Nord", "Abendpost", "https://b.test/"),
    catalogueLine("Land", "Nord", "Ohne Adresse", "ftp://c.test/"),
    catalogueLine("Land", "Sued", "Morgenruf", "  http://d.test/  "),
    catalogueLine("Insel", "Nord", "Kurier", "http://e.test/"),
};

QStringList addressesOf(const std::vector<FrontPage> &pages)
{
    QStringList addresses;
    for (const FrontPage &page : pages)
        addresses << page.address;
    return addresses;
}

struct BelowCase {
    const char *name;
    std::vector<std::string> node;
    QStringList addresses;
};

class PapersBelowANode : public testing::TestWithParam<BelowCase> { };

TEST_P(PapersBelowANode, AreThoseOfItsLinesWithAWebAddress)
{
    EXPECT_EQ(addressesOf(frontPagesBelow(Lines, GetParam().node)), GetParam().addresses);
}

// The nodes hold the padded fields, as the tree keeps them.
INSTANTIATE_TEST_SUITE_P(Nodes, PapersBelowANode,
    testing::Values(
        BelowCase { "Country", { "Land           " }, { "http://a.test/", "https://b.test/", "http://d.test/" } },
        BelowCase {
            "Group", { "Land           ", "Nord                          " }, { "http://a.test/", "https://b.test/" } },
        BelowCase { "Title", { "Land           ", "Nord                          ", "Abendpost                     " },
            { "https://b.test/" } },
        BelowCase { "SameGroupNameElsewhereStaysOut", { "Insel          ", "Nord                          " },
            { "http://e.test/" } },
        BelowCase { "UnpaddedMatchesNothing", { "Land" }, {} }, BelowCase { "NoNode", {}, {} }),
    [](const testing::TestParamInfo<BelowCase> &info) { return std::string(info.param.name); });

TEST(FrontPages, OfASelectionAreEveryLineWithAWebAddressWithTheTreePath)
{
    const std::vector<FrontPage> pages = frontPagesOf(Lines);
    ASSERT_EQ(pages.size(), 4U);
    EXPECT_EQ(pages[0].pathText, QStringLiteral("Land / Nord / Tagesblatt"));
    EXPECT_EQ(pages[0].title, QStringLiteral("Tagesblatt"));
    EXPECT_EQ(pages[3].pathText, QStringLiteral("Insel / Nord / Kurier"));
    EXPECT_TRUE(frontPagesOf({}).empty());
}

std::vector<FrontPage> papers(int count)
{
    std::vector<FrontPage> pages;
    for (int index = 0; index < count; ++index)
        pages.push_back({ {}, QStringLiteral("Blatt %1").arg(index), QStringLiteral("http://%1.test/").arg(index) });
    return pages;
}

TEST(FrontPageBatches, StartAFixedNumberAtOnceAndTheNextWhenOneEnds)
{
    using Outcome = HiddenPage::Outcome;
    FrontPageBatch batch(papers(6), 4);
    EXPECT_EQ(batch.startNext(), (std::vector<std::size_t> { 0, 1, 2, 3 }));
    EXPECT_TRUE(batch.startNext().empty());
    EXPECT_EQ(batch.loadingTitles(), (QStringList { "Blatt 0", "Blatt 1", "Blatt 2", "Blatt 3" }));
    batch.finish(2, Outcome::NotFound);
    batch.finish(2, Outcome::Saved); // a second end of the same paper counts nothing
    batch.finish(5, Outcome::Saved); // nor does the end of one never started
    EXPECT_EQ(batch.progressText(), QStringLiteral("1 von 6"));
    EXPECT_EQ(batch.startNext(), (std::vector<std::size_t> { 4 }));
    batch.cancelWaiting();
    EXPECT_EQ(batch.outcome(5), Outcome::Cancelled);
    EXPECT_FALSE(batch.isOver());
    for (std::size_t index : { 0, 1, 3, 4 })
        batch.finish(index, index == 0 ? Outcome::Saved : Outcome::Cancelled);
    EXPECT_TRUE(batch.isOver());
    EXPECT_EQ(batch.savedCount(), 1U);
}

TEST(FrontPageBatches, TakeAtLeastOnePaperAtATime)
{
    for (const int atOnce : { 0, -3 }) {
        SCOPED_TRACE(atOnce);
        FrontPageBatch batch(papers(2), atOnce);
        EXPECT_EQ(batch.startNext(), (std::vector<std::size_t> { 0 }));
        batch.finish(0, HiddenPage::Outcome::Saved);
        EXPECT_EQ(batch.startNext(), (std::vector<std::size_t> { 1 }));
    }
}

// Waiting and loading are no end of a paper: the batch takes only a page's outcome as one.
static_assert(
    std::is_invocable_v<decltype(&FrontPageBatch::finish), FrontPageBatch &, std::size_t, HiddenPage::Outcome>);
static_assert(
    !std::is_invocable_v<decltype(&FrontPageBatch::finish), FrontPageBatch &, std::size_t, FrontPageBatch::Phase>);

TEST(FrontPageBatches, APaperHasAnOutcomeOnlyOnceItEnded)
{
    FrontPageBatch batch(papers(2), 1);
    batch.startNext();
    EXPECT_EQ(batch.phase(0), FrontPageBatch::Phase::Loading);
    EXPECT_EQ(batch.outcome(0), std::nullopt);
    EXPECT_EQ(batch.phase(1), FrontPageBatch::Phase::Waiting);
    EXPECT_EQ(batch.outcome(1), std::nullopt);
    batch.finish(0, HiddenPage::Outcome::NotFound);
    EXPECT_EQ(batch.phase(0), FrontPageBatch::Phase::Ended);
    EXPECT_EQ(batch.outcome(0), HiddenPage::Outcome::NotFound);
}

TEST(FrontPageBatches, SummaryListsEveryPaperWithItsOutcome)
{
    using Outcome = HiddenPage::Outcome;
    const std::vector<Outcome> outcomes = { Outcome::Saved, Outcome::NotFound, Outcome::NoAnswer, Outcome::NotComplete,
        Outcome::Refused, Outcome::NotWritable, Outcome::Cancelled };
    FrontPageBatch batch(papers(static_cast<int>(outcomes.size())), 10, 2, 5);
    batch.startNext();
    for (std::size_t index = 0; index < outcomes.size(); ++index)
        batch.finish(index, outcomes[index]);
    EXPECT_EQ(batch.summary(),
        QStringLiteral("Titelseiten gespeichert: 1 von 7\n\rBlatt 0: gespeichert\n\rBlatt 1: nicht gefunden"
                       "\n\rBlatt 2: keine Antwort innerhalb von 2 s\n\rBlatt 3: nicht vollständig innerhalb von 5 s"
                       "\n\rBlatt 4: vom Server abgelehnt\n\rBlatt 5: Ablage nicht beschreibbar"
                       "\n\rBlatt 6: abgebrochen"));
}

} // namespace
