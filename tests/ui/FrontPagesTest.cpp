// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the front pages of a selection through the real main window with fake unseen pages: which papers
// are taken, the dial-up and flag, a fixed number at a time, where each copy lands, the progress window,
// cancelling, a store that cannot be written, and the summary.

#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "fakes/CatalogueLines.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"
#include "fakes/FakeWebBrowser.h"
#include "fakes/ReadOnlyFolder.h"
#include "fakes/TreePath.h"
#include "roles/Session.h"
#include "tools/widgets/FrontPagesProgress.h"
#include "tools/widgets/FrontPagesSave.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Outcome = HiddenPage::Outcome;

const std::vector<std::string> Catalogue = {
    catalogueLine("Land", "Nord", "Abendblatt", "http://a.test/"),
    catalogueLine("Land", "Nord", "Morgenpost", "http://b.test/"),
    catalogueLine("Land", "Sued", "Bergbote", "http://c.test/"),
    catalogueLine("Land", "Sued", "Talkurier", "http://d.test/"),
    catalogueLine("Land", "Sued", "Seeblatt", "http://e.test/"),
    catalogueLine("Land", "Sued", "Waldzeitung", "http://f.test/"),
    catalogueLine("Ufer", "West", "Hafenbote", "http://g.test/"),
};

class FrontPagesTest : public testing::Test, public FakeProgramWindow {
protected:
    void open(const std::vector<std::string> &personal = {})
    {
        CatalogueFile::write(program.file("LesarDB.lrx"), Catalogue);
        if (!personal.empty())
            CatalogueFile::write(program.file("LesapDB.lrx"), personal);
        program.remove("offline");
        openWindow();
        ASSERT_GT(form->TreeView1->topLevelItemCount(), 0);
        pages().titles = { { "http://a.test/", "Abendblatt Online" }, { "http://c.test/", "Bergbote" } };
    }

    FakeHiddenPages &pages() const { return program.browser->hiddenPages; }

    // Chooses the tree node by its shown texts from the country down.
    void choose(const QStringList &path)
    {
        QTreeWidgetItem *node = openTreePath(*form->TreeView1, path);
        ASSERT_NE(node, nullptr) << path.join(u'/').toStdString();
        node->setExpanded(true);
        form->TreeView1->setCurrentItem(node);
    }

    // Through the menu item, as the reader gives the command.
    void run() { form->findChild<QAction *>(QStringLiteral("TitelseitenderAuswahlspeichern1"))->trigger(); }

    bool waitForSummary()
    {
        return QTest::qWaitFor([&] {
            return !program.dialogs->messages.isEmpty()
                && program.dialogs->messages.last().startsWith(u"Titelseiten gespeichert");
        });
    }

    std::filesystem::path store() const { return program.directory() / "offline"; }
};

TEST_F(FrontPagesTest, WithNothingChosenItSaysWhatToChooseAndDialsNothing)
{
    open();
    run();
    ASSERT_EQ(program.dialogs->messages.size(), 1);
    EXPECT_TRUE(program.dialogs->messages[0].startsWith(u"Bitte zuerst im Katalog"));
    EXPECT_TRUE(program.dialUp->calls.isEmpty());
    EXPECT_TRUE(pages().addresses.isEmpty());
    EXPECT_EQ(form->frontPagesSave().progressWindow(), nullptr);
}

TEST_F(FrontPagesTest, AGroupSavesEachPaperWhereTheDownloadWouldAndSaysHowEachWent)
{
    open();
    choose({ "Land", "Nord" });
    pages().outcomes = { { "http://a.test/", Outcome::Saved }, { "http://b.test/", Outcome::NotFound } };
    ASSERT_FALSE(CommandStateChecks::enabled(*form).contains(QStringLiteral("offline")));

    run();

    EXPECT_EQ(program.dialUp->calls.size(), 1);
    EXPECT_TRUE(form->session().connectionOpened());
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(pages().addresses, (QStringList { "http://a.test/", "http://b.test/" }));
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 1 von 2\n\rAbendblatt: gespeichert\n\rMorgenpost: nicht gefunden"));
    // The name the download's Save-As gets: the page's title and the date, in the tree path's folder.
    const std::filesystem::path folder = store() / "Land-Nord-Abendblatt";
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Abendblatt Online20080314.htm"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Abendblatt Online20080314_files" / "bild.png"));
    EXPECT_TRUE(std::filesystem::is_empty(store() / "Land-Nord-Morgenpost"));
    EXPECT_FALSE(std::filesystem::exists(program.directory() / "offline.unfertig"));
    EXPECT_TRUE(pages().alive.empty());
    EXPECT_TRUE(CommandStateChecks::enabled(*form).contains(QStringLiteral("offline")));
}

// The rule "nur die letzten N Tage behalten" trims the papers just saved, never one whose save failed, and the
// summary says how many copies went to the trash.
TEST_F(FrontPagesTest, TheRuleOfTheLastDaysTrimsThePapersJustSavedAndIsReported)
{
    open();
    choose({ "Land", "Nord" });
    pages().outcomes = { { "http://a.test/", Outcome::Saved }, { "http://b.test/", Outcome::NotFound } };
    program.settings->setValue(QStringLiteral("Archiv/LetzteTage"), QStringLiteral("7"));
    const std::filesystem::path saved = store() / "Land-Nord-Abendblatt";
    const std::filesystem::path failed = store() / "Land-Nord-Morgenpost";
    for (const std::filesystem::path &folder : { saved, failed }) {
        std::filesystem::create_directories(folder / "Blatt20080301_files");
        std::ofstream(folder / "Blatt20080301.htm") << "alt";
        std::ofstream(folder / "Blatt20080308.htm") << "behalten";
    }

    run();

    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 1 von 2\n\rAbendblatt: gespeichert\n\rMorgenpost: nicht gefunden"
                       "\n\rNur die letzten 7 Tage behalten: 1 ältere Kopie in den Papierkorb verschoben"));
    EXPECT_EQ(program.trash->asked,
        (std::vector<std::filesystem::path> { saved / "Blatt20080301.htm", saved / "Blatt20080301_files" }));
    EXPECT_TRUE(std::filesystem::is_regular_file(saved / "Blatt20080308.htm"));
    EXPECT_TRUE(std::filesystem::is_regular_file(saved / "Abendblatt Online20080314.htm"));
    EXPECT_TRUE(std::filesystem::is_regular_file(failed / "Blatt20080301.htm"));
}

TEST_F(FrontPagesTest, APersonalSelectionTakesAllItsPapersWhateverTheTreeShows)
{
    open({ Catalogue[6], Catalogue[2] });
    pages().outcomes = { { "http://c.test/", Outcome::Saved }, { "http://g.test/", Outcome::Saved } };
    run();
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(pages().addresses.size(), 2);
    EXPECT_TRUE(pages().addresses.contains("http://g.test/"));
    EXPECT_TRUE(std::filesystem::is_regular_file(store() / "Land-Sued-Bergbote" / "Bergbote20080314.htm"));
    EXPECT_TRUE(std::filesystem::is_regular_file(store() / "Ufer-West-Hafenbote" / "Seite20080314.htm"));
}

TEST_F(FrontPagesTest, FourAtOnceWithProgressAndCancelEndsEveryPaperAtOnce)
{
    open();
    choose({ "Land" });
    run();
    QPointer<FrontPagesProgress> progress = form->frontPagesSave().progressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(pages().alive.size(), 4U);
    EXPECT_EQ(progress->LabelCount->text(), QStringLiteral("0 von 6"));
    EXPECT_EQ(progress->ProgressBar1->maximum(), 6);
    EXPECT_EQ(progress->ListBoxTitles->count(), 4);
    EXPECT_EQ(progress->ListBoxTitles->item(0)->text(), QStringLiteral("Abendblatt"));

    // One paper saved: the fifth starts, never more than four at a time.
    pages().alive[0]->end(Outcome::Saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages().addresses.size() == 5; }));
    EXPECT_EQ(progress->LabelCount->text(), QStringLiteral("1 von 6"));
    EXPECT_EQ(progress->ProgressBar1->value(), 1);
    EXPECT_EQ(pages().mostAlive, 4);

    // A half-written copy of a paper still loading stays out of the store.
    std::ofstream(pages().alive[0]->folder / "Morgenpost20080314.htm") << "halb";
    QTest::mouseClick(progress->ButtonCancel, Qt::LeftButton);
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(pages().addresses.size(), 5);
    EXPECT_TRUE(pages().alive.empty());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 1 von 6\n\rAbendblatt: gespeichert\n\rMorgenpost: abgebrochen"
                       "\n\rBergbote: abgebrochen\n\rSeeblatt: abgebrochen\n\rTalkurier: abgebrochen"
                       "\n\rWaldzeitung: abgebrochen"));
    EXPECT_TRUE(std::filesystem::is_empty(store() / "Land-Nord-Morgenpost"));
    EXPECT_FALSE(std::filesystem::exists(program.directory() / "offline.unfertig"));
    EXPECT_TRUE(!progress || !progress->isVisible());
    EXPECT_FALSE(form->frontPagesSave().isRunning());
}

TEST_F(FrontPagesTest, AStoreThatCannotBeWrittenIsReportedForEveryPaper)
{
    open();
    // A file where the store should be: no folder can be made in it.
    std::ofstream(store()) << "kein Ordner";
    choose({ "Land", "Nord" });
    run();
    ASSERT_TRUE(waitForSummary());
    EXPECT_TRUE(pages().addresses.isEmpty());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 0 von 2\n\rAbendblatt: Ablage nicht beschreibbar"
                       "\n\rMorgenpost: Ablage nicht beschreibbar"));
}

TEST_F(FrontPagesTest, AStoreThatCannotBeSearchedIsReportedForEveryPaper)
{
    open();
    std::filesystem::create_directories(store());
    choose({ "Land", "Nord" });
    {
        const WithoutFileOverrides likeAUser;
        std::filesystem::permissions(store(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        run();
        ASSERT_TRUE(waitForSummary());
        std::filesystem::permissions(store(), std::filesystem::perms::owner_all);
    }
    EXPECT_TRUE(pages().addresses.isEmpty());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 0 von 2\n\rAbendblatt: Ablage nicht beschreibbar"
                       "\n\rMorgenpost: Ablage nicht beschreibbar"));
}

TEST_F(FrontPagesTest, APageThatCannotWriteItsCopyIsNamedSoInTheSummary)
{
    open();
    choose({ "Land", "Nord" });
    pages().outcomes = { { "http://a.test/", Outcome::NotWritable }, { "http://b.test/", Outcome::Saved } };
    run();
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral(
            "Titelseiten gespeichert: 1 von 2\n\rAbendblatt: Ablage nicht beschreibbar\n\rMorgenpost: gespeichert"));
}

// The page wrote its copy, but the paper's folder in the store takes nothing: the copy stays out of it.
TEST_F(FrontPagesTest, ACopyThatCannotBePlacedInItsFolderIsNamedSoInTheSummary)
{
    open();
    choose({ "Land", "Nord", "Abendblatt" });
    run();
    ASSERT_EQ(pages().alive.size(), 1U);
    const std::filesystem::path folder = store() / "Land-Nord-Abendblatt";
    const ReadOnlyFolder readOnly(folder);
    ASSERT_TRUE(readOnly.holds());
    pages().alive[0]->end(Outcome::Saved);
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 0 von 1\n\rAbendblatt: Ablage nicht beschreibbar"));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(FrontPagesTest, ABrowserWithoutUnseenPagesEndsEveryPaperRefused)
{
    open();
    pages().offered = false;
    choose({ "Land", "Nord" });
    run();
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 0 von 2\n\rAbendblatt: vom Server abgelehnt"
                       "\n\rMorgenpost: vom Server abgelehnt"));
    EXPECT_FALSE(std::filesystem::exists(program.directory() / "offline.unfertig"));
    EXPECT_FALSE(form->frontPagesSave().isRunning());
}

TEST_F(FrontPagesTest, TheLimitsReachThePagesAndNameTheirOutcomes)
{
    open();
    form->frontPagesSave().setLimits({ 2000, 5000, 300 });
    choose({ "Land", "Nord", "Abendblatt" });
    pages().outcomes = { { "http://a.test/", Outcome::NotComplete } };
    run();
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 0 von 1\n\rAbendblatt: nicht vollständig innerhalb von 5 s"));
}

// A run whose papers end every other way: the pages get the limits, and the summary names each paper's outcome
// in the tree's order, with the limit it ran out of.
TEST_F(FrontPagesTest, EachWayAPaperEndsIsNamedInTheSummary)
{
    open();
    form->frontPagesSave().setLimits({ 2000, 5000, 300 });
    choose({ "Land", "Sued" });
    pages().outcomes = { { "http://c.test/", Outcome::Saved }, { "http://d.test/", Outcome::NoAnswer },
        { "http://e.test/", Outcome::Refused } };

    run();

    // The paper with no outcome of its own waits, with the limits it was given.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages().addresses.size() == 4 && pages().alive.size() == 1; }));
    FakeHiddenPage *waiting = pages().alive[0];
    EXPECT_EQ(waiting->address, QStringLiteral("http://f.test/"));
    EXPECT_EQ(waiting->limits.answerMs, 2000);
    EXPECT_EQ(waiting->limits.completeMs, 5000);
    EXPECT_EQ(waiting->limits.settleCapMs, 300);
    waiting->end(Outcome::NotFound);
    ASSERT_TRUE(waitForSummary());
    EXPECT_EQ(program.dialogs->messages.last(),
        QStringLiteral("Titelseiten gespeichert: 1 von 4\n\rBergbote: gespeichert\n\rSeeblatt: vom Server abgelehnt"
                       "\n\rTalkurier: keine Antwort innerhalb von 2 s\n\rWaldzeitung: nicht gefunden"));
    EXPECT_TRUE(std::filesystem::is_regular_file(store() / "Land-Sued-Bergbote" / "Bergbote20080314.htm"));
    for (const char *paper : { "Land-Sued-Seeblatt", "Land-Sued-Talkurier", "Land-Sued-Waldzeitung" })
        EXPECT_TRUE(std::filesystem::is_empty(store() / paper)) << paper;
}

} // namespace
