// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting copies: which copies a number of days keeps, the count and size named before, and each copy moved to
// the trash page first and its "_files" after, with nothing else in the store touched and a refusal named.

#include "tools/ArchiveDeletion.h"

#include "fakes/FakeTrash.h"
#include "fakes/StoreTree.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test builds a store of real files in a StoreTree, lists it with listArchive or copiesIn,
// and turns the listed copies into a DeletionPlan. planOlderCopies picks copies by their day,
// planCopies takes the copies it is handed. The MovingToTrash tests then pass the plan to
// trashCopies, where a FakeTrash notes the paths it is asked for and refuses those named in its
// refused list. What is checked is the plan, the outcome, the order of requests and what is left
// on disk.
const char *const Paper = "Deutschland-Bayern-Tagblatt";
const char *const Other = "Deutschland-Bayern-Abendpost";
// Handed to the planner as an argument, so the results don't hang on the clock of the machine.
const QDate Today(2024, 3, 14);

// Copies of one paper on 6 to 15 March (the 15th after today), one without a day and a PDF edition of the 6th;
// each page of 10 bytes with a "_files" of 5, the PDF without one.
void saveDays(const StoreTree &store, const char *paper)
{
    // The 15th lies after Today and appears in none of the planned lists: a day still to come
    // counts as kept.
    for (int day = 6; day <= 15; ++day) {
        // Day 6 becomes "06", giving Tagblatt20240306. Without the zero the name would end in
        // seven digits and have no day.
        const std::string stem = std::string(paper) + "/Tagblatt202403" + (day < 10 ? "0" : "") + std::to_string(day);
        store.write(stem + ".htm", std::string(10, 'p'));
        store.write(stem + "_files/logo.png", std::string(5, 'l'));
    }
    // A copy without a day can't be called older than anything, so no plan by days may hold it.
    store.write(std::string(paper) + "/Sonderausgabe.htm", "ohne Tag");
    // The second copy of the 6th is why 6 stands twice in the planned lists.
    store.write(std::string(paper) + "/Tagblatt20240306.pdf", "%PDF");
}

std::vector<ArchivePaper> papersOf(const StoreTree &store)
{
    // With an empty catalogue the folders are listed all the same, as papers without a catalogue
    // line.
    return listArchive(store.root(), {}).papers;
}

std::vector<int> daysOf(const DeletionPlan &plan)
{
    std::vector<int> days;
    for (const ArchiveCopy &copy : plan.copies)
        days.push_back(copy.day.day());
    // Sorted because these cases check which copies are planned, not their order. A copy without a
    // day would show up as 0 at the front, since an invalid QDate has day 0.
    std::sort(days.begin(), days.end());
    return days;
}

struct KeepCase {
    const char *name;
    int keptDays;
    QDate today;
    // In ascending order, one entry for each copy, so a day with two copies stands twice.
    std::vector<int> planned;
};

void PrintTo(const KeepCase &c, std::ostream *out)
{
    *out << c.name;
}

class OlderCopies : public testing::TestWithParam<KeepCase> { };

TEST_P(OlderCopies, AreThoseBeforeTheLastDaysAndNeverOnesWithoutADay)
{
    StoreTree store;
    saveDays(store, Paper);
    const DeletionPlan plan = planOlderCopies(papersOf(store), GetParam().keptDays, GetParam().today);
    EXPECT_EQ(daysOf(plan), GetParam().planned);
}

// Today counts as one of the kept days: with 7 on the 14th the first kept day is the 8th, so 6, 6
// and 7 go; with 1 it is the 14th itself, so the 13th goes too. Zero, a negative number or an
// invalid today must give an empty plan, not one that deletes everything.
INSTANTIATE_TEST_SUITE_P(Days, OlderCopies,
    testing::Values(KeepCase { "SevenDaysKeepTheEighthToToday", 7, Today, { 6, 6, 7 } },
        KeepCase { "OneDayKeepsTodayAlone", 1, Today, { 6, 6, 7, 8, 9, 10, 11, 12, 13 } },
        KeepCase { "MoreDaysThanCopiesKeepAll", 400, Today, {} }, KeepCase { "ZeroKeepsAll", 0, Today, {} },
        KeepCase { "BelowZeroKeepsAll", -3, Today, {} }, KeepCase { "NoTodayKeepsAll", 7, QDate(), {} }),
    [](const testing::TestParamInfo<KeepCase> &info) { return info.param.name; });

TEST(DeletionPlan, NamesTheCountAndTheSizeOfPagesAndTheirFiles)
{
    StoreTree store;
    saveDays(store, Paper);
    saveDays(store, Other);

    const DeletionPlan plan = planOlderCopies(papersOf(store), 7, Today);

    // In each paper the 6th, its PDF and the 7th: two pages of 10 with files of 5, and the PDF's 4 bytes.
    EXPECT_EQ(plan.count(), 6u);
    // That is 34 bytes for one paper and 68 for both.
    EXPECT_EQ(plan.bytes, 2 * (2 * (10 + 5) + 4));
    EXPECT_TRUE(plan.skipped.isEmpty());
}

TEST(DeletionPlan, OfChosenCopiesTakesThemAsTheyAre)
{
    StoreTree store;
    saveDays(store, Paper);
    const std::vector<ArchiveCopy> copies = copiesIn(store / Paper);
    // Newest first, these are the 15th and the 12th, both inside any week kept by days: chosen
    // copies are planned whatever their day. Each is a page of 10 with files of 5, hence 30 bytes.
    const std::vector<ArchiveCopy> chosen { copies[0], copies[3] };

    const DeletionPlan plan = planCopies(chosen);

    ASSERT_EQ(plan.count(), 2u);
    EXPECT_EQ(plan.copies[0].page, chosen[0].page);
    EXPECT_EQ(plan.copies[1].page, chosen[1].page);
    EXPECT_EQ(plan.bytes, 30u);
}

class MovingToTrash : public testing::Test {
protected:
    fs::path page(const char *name) const { return store / Paper / name; }

    StoreTree store;
    FakeTrash trash;
};

TEST_F(MovingToTrash, TakesEachPageThenItsFilesAndNothingElse)
{
    store.write(std::string(Paper) + "/Tagblatt20240301.htm", "alt");
    store.write(std::string(Paper) + "/Tagblatt20240301_files/logo.png", "logo");
    store.write(std::string(Paper) + "/Tagblatt20240302.pdf", "%PDF");
    store.write(std::string(Paper) + "/Tagblatt20240314.htm", "neu");
    store.write(std::string(Paper) + "/Tagblatt20240314_files/logo.png", "logo");
    // Neither this text file nor the "_files" below without a page is a copy, so both have to
    // outlast the deletion.
    store.write(std::string(Paper) + "/Notizen.txt", "eigene");
    store.write(std::string(Paper) + "/Verwaist_files/bild.png", "ohne Seite");

    const DeletionOutcome outcome = trashCopies(planOlderCopies(papersOf(store), 7, Today), trash);

    EXPECT_EQ(outcome.moved, 2u);
    EXPECT_TRUE(outcome.failures.isEmpty());
    // Compared as an exact sequence: the newer day first, and a page before its folder. The PDF
    // has no folder, so none is asked for.
    EXPECT_EQ(trash.asked,
        (std::vector<fs::path> {
            page("Tagblatt20240302.pdf"), page("Tagblatt20240301.htm"), page("Tagblatt20240301_files") }));
    std::vector<fs::path> left;
    for (const auto &entry : fs::recursive_directory_iterator(store / Paper))
        left.push_back(fs::relative(entry.path(), store / Paper));
    // Directory iteration has no fixed order.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
        (std::vector<fs::path> { "Notizen.txt", "Tagblatt20240314.htm", "Tagblatt20240314_files",
            "Tagblatt20240314_files/logo.png", "Verwaist_files", "Verwaist_files/bild.png" }));
}

TEST_F(MovingToTrash, APageThatStaysKeepsItsFilesAndARefusalIsNamed)
{
    store.write(std::string(Paper) + "/Tagblatt20240301.htm", "alt");
    store.write(std::string(Paper) + "/Tagblatt20240301_files/logo.png", "logo");
    store.write(std::string(Paper) + "/Tagblatt20240302.htm", "alt");
    store.write(std::string(Paper) + "/Tagblatt20240302_files/logo.png", "logo");
    // One refusal for a page and one for a folder, as the two have different consequences.
    trash.refused = { page("Tagblatt20240302.htm"), page("Tagblatt20240301_files") };

    const DeletionOutcome outcome = trashCopies(planOlderCopies(papersOf(store), 7, Today), trash);

    // The 2nd stays whole; the 1st's page went, its folder could not.
    EXPECT_EQ(outcome.moved, 1u);
    // A copy counts as moved once its page is gone, even when its folder stays behind as a
    // failure. The failures keep the order of the requests, so the 2nd comes before the 1st.
    ASSERT_EQ(outcome.failures.size(), 2);
    EXPECT_TRUE(outcome.failures[0].endsWith(QStringLiteral("Tagblatt20240302.htm")));
    EXPECT_TRUE(outcome.failures[1].endsWith(QStringLiteral("Tagblatt20240301_files")));
    EXPECT_TRUE(fs::exists(page("Tagblatt20240302.htm")));
    EXPECT_TRUE(fs::exists(page("Tagblatt20240302_files/logo.png")));
    EXPECT_FALSE(fs::exists(page("Tagblatt20240301.htm")));
    EXPECT_TRUE(fs::exists(page("Tagblatt20240301_files/logo.png")));
    // The folder isn't even asked for once its page was refused; otherwise a page left in the
    // store could lose its pictures.
    EXPECT_EQ(std::count(trash.asked.begin(), trash.asked.end(), page("Tagblatt20240302_files")), 0);
}

} // namespace
