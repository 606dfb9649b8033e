// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that keeps only the last days: off unless set, a stored value that makes no sense reads as off, and
// applied it trims only the folders it is given and says in lines for the summary what went and what stayed.

#include "tools/ArchiveKeepRule.h"

#include "fakes/FakeTrash.h"
#include "fakes/FakeUserSettings.h"
#include "fakes/StoreTree.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The number of days to keep lives in the user settings as text: setKeptDays stores or removes it,
// and keptDays reads it back as an optional that is empty while the rule is off. applyKeepRule
// reads that number, sends older copies in the given folders to the trash and returns lines of
// text for the user. The tests first pin down how stored values are read, then run the rule over a
// StoreTree with a FakeTrash and a fixed today.
const QDate Today(2024, 3, 14);

struct StoredCase {
    const char *name;
    // Without a value nothing is stored at all, which differs from the stored but empty text of
    // the "Empty" case.
    std::optional<QString> stored;
    std::optional<int> days;
};

void PrintTo(const StoredCase &c, std::ostream *out)
{
    *out << c.name;
}

class StoredDays : public testing::TestWithParam<StoredCase> { };

TEST_P(StoredDays, ReadAsTheRule)
{
    FakeUserSettings settings;
    if (GetParam().stored)
        settings.setValue(QStringLiteral("Archiv/LetzteTage"), *GetParam().stored);
    EXPECT_EQ(keptDays(settings), GetParam().days);
}

// Whole numbers from 1 upwards switch the rule on. Anything else reads as off, so a damaged
// setting deletes nothing.
INSTANTIATE_TEST_SUITE_P(Values, StoredDays,
    testing::Values(StoredCase { "OffByDefault", std::nullopt, std::nullopt }, StoredCase { "Seven", "7", 7 },
        StoredCase { "One", "1", 1 }, StoredCase { "Zero", "0", std::nullopt },
        StoredCase { "BelowZero", "-5", std::nullopt }, StoredCase { "NoNumber", "sieben", std::nullopt },
        StoredCase { "Fraction", "2.5", std::nullopt }, StoredCase { "Empty", "", std::nullopt }),
    [](const testing::TestParamInfo<StoredCase> &info) { return info.param.name; });

TEST(KeptDays, SetAndTurnedOffAgain)
{
    FakeUserSettings settings;
    setKeptDays(settings, 30);
    EXPECT_EQ(keptDays(settings), 30);
    // Zero turns the rule off just as std::nullopt does below.
    setKeptDays(settings, 0);
    EXPECT_EQ(keptDays(settings), std::nullopt);
    setKeptDays(settings, 5);
    setKeptDays(settings, std::nullopt);
    // Turning off with std::nullopt removes the entry and leaves no value behind.
    EXPECT_TRUE(settings.values.empty());
}

class KeepRule : public testing::Test {
protected:
    fs::path paper(const char *name) const { return store / name; }
    // Writes a page with its folder, so trimming one copy takes two requests to the trash.
    void saveCopy(const char *folder, const char *day) const
    {
        store.write(std::string(folder) + "/Blatt" + day + ".htm", "seite");
        store.write(std::string(folder) + "/Blatt" + day + "_files/logo.png", "logo");
    }
    QStringList apply(const std::vector<fs::path> &folders) const
    {
        return applyKeepRule(settings, trash, folders, Today);
    }

    StoreTree store;
    FakeUserSettings settings;
    // Mutable because apply is const while the rule changes the trash it is given.
    mutable FakeTrash trash;
};

TEST_F(KeepRule, WhileOffTouchesNothingAndAddsNoLine)
{
    // Years older than Today, so any number of days short of that would trim it if the rule were
    // on.
    saveCopy("Land-Nord-Abendblatt", "20200101");
    EXPECT_TRUE(apply({ paper("Land-Nord-Abendblatt") }).isEmpty());
    EXPECT_TRUE(trash.asked.empty());
}

TEST_F(KeepRule, TrimsOnlyTheFoldersGivenAndCountsWhatWent)
{
    struct Case {
        const char *name;
        int days;
        std::vector<const char *> older;
        QString line;
    };
    // The cases cover the wordings for no copy, one copy, several copies and a single day. With 3
    // days on the 14th the 12th is the first day kept, so the 11th is the nearest day that goes;
    // with 1 day it is the 13th.
    const Case cases[] = {
        { "None", 7, {},
            QStringLiteral("Nur die letzten 7 Tage behalten: keine ältere Kopie in den Papierkorb verschoben") },
        { "One", 7, { "20240301" },
            QStringLiteral("Nur die letzten 7 Tage behalten: 1 ältere Kopie in den Papierkorb verschoben") },
        { "Two", 3, { "20240301", "20240311" },
            QStringLiteral("Nur die letzten 3 Tage behalten: 2 ältere Kopien in den Papierkorb verschoben") },
        { "OneDay", 1, { "20240313" },
            QStringLiteral("Nur den letzten Tag behalten: 1 ältere Kopie in den Papierkorb verschoben") },
    };
    // The cases share one store, one settings object and one trash, so each uses a folder of its
    // own.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = std::string("Land-Nord-") + c.name;
        saveCopy(folder.c_str(), "20240314");
        for (const char *day : c.older)
            saveCopy(folder.c_str(), day);
        // Old enough for every case, but its folder isn't handed to apply, so it must still be
        // there afterwards.
        saveCopy("Land-Nord-Ungespeichert", "20200101");
        setKeptDays(settings, c.days);

        // The folder of the paper saved twice, as two catalogue lines of one paper are.
        EXPECT_EQ(apply({ store / folder, store / folder }), QStringList { c.line });

        // A page and its folder for each older copy, so 4 requests in case "Two". Naming the
        // folder twice must neither double the requests nor the count in the line.
        EXPECT_EQ(trash.asked.size(), 2 * c.older.size());
        EXPECT_TRUE(fs::exists(store / folder / "Blatt20240314.htm"));
        EXPECT_TRUE(fs::exists(store / folder / "Blatt20240314_files" / "logo.png"));
        EXPECT_TRUE(fs::exists(store / "Land-Nord-Ungespeichert" / "Blatt20200101.htm"));
        // Otherwise the next case would count these requests as its own.
        trash.asked.clear();
    }
}

TEST_F(KeepRule, ACopyThatStaysIsNamedOnALineOfItsOwn)
{
    saveCopy("Land-Nord-Abendblatt", "20240301");
    saveCopy("Land-Nord-Abendblatt", "20240302");
    setKeptDays(settings, 7);
    // Both copies are older than the 8th, the first day kept, but one page is refused.
    trash.refused = { paper("Land-Nord-Abendblatt") / "Blatt20240301.htm" };

    const QStringList lines = apply({ paper("Land-Nord-Abendblatt") });

    ASSERT_EQ(lines.size(), 2);
    // The count covers what really went: 1, although two copies were due.
    EXPECT_EQ(lines[0], QStringLiteral("Nur die letzten 7 Tage behalten: 1 ältere Kopie in den Papierkorb verschoben"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Nicht in den Papierkorb verschoben: ")));
    // The start of the path depends on where the test's store lies, so only its end is compared.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("Blatt20240301.htm")));
}

} // namespace
