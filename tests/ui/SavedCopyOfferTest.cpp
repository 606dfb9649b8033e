// SPDX-License-Identifier: GPL-3.0-or-later
// The newest saved copy offered when a paper cannot be shown for want of a connection, through the real main
// window with the fake browser and dialogs: which failures ask, what Yes opens and how, that No changes
// nothing, and that nothing is asked without a copy or for a load that was no show of the paper.

#include "tools/SavedCopyOffer.h"

#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"
#include "fakes/TreePath.h"
#include "platform/PathText.h"
#include "roles/Session.h"

#include <QAction>
#include <QCoreApplication>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Must equal the address the Abendblatt gets in the catalogue below, since the tests compare it
// with the recorded Navigate call.
const QString Address = QStringLiteral("http://a.test/");
// The date is that of the newer copy: Abendblatt20080314.htm gives 14.03.2008. A question naming
// 13.03.2008 would mean the older copy had been picked.
const QString Question = QStringLiteral("Keine Verbindung. Die gespeicherte Kopie vom 14.03.2008 öffnen?");
// The paper's folder in the store is named after its tree path, Land, Nord, Abendblatt, joined
// with hyphens.
const char *const Folder = "Land-Nord-Abendblatt";

const LoadResult NoNetwork = LoadResult::fromNetError(-106);

// The constructor only prepares the program folder; form and browser are there for a test once it
// calls open(). That lets a test lay out its copies on disk first, and lets the table tests open a
// new window for each row.
class SavedCopyOfferTest : public testing::Test, public FakeProgramWindow {
protected:
    SavedCopyOfferTest()
    {
        // The Morgenpost never gets a copy in these tests, so it serves as the paper for which
        // nothing can be offered.
        CatalogueFile::write(program.file("LesarDB.lrx"),
            { catalogueLine("Land", "Nord", "Abendblatt", "http://a.test/"),
                catalogueLine("Land", "Nord", "Morgenpost", "http://b.test/") });
        program.makeOfflineStore();
    }

    fs::path store() const { return program.directory() / "offline"; }

    fs::path writeCopy(const fs::path &relative) const
    {
        // The relative path may hold a folder of its own, as in Abendblatt20080314_files/logo.png,
        // so the parent of the file is created and not just the paper's folder.
        const fs::path file = store() / Folder / relative;
        fs::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(file) << "<html></html>";
        return file;
    }

    // Two copies of the Abendblatt, the newer one with its files.
    fs::path writeCopies() const
    {
        // The older copy is there so that the tests can tell the newest from any other; the path
        // returned is that of the newer page.
        writeCopy("Abendblatt20080313.htm");
        writeCopy("Abendblatt20080314_files/logo.png");
        return writeCopy("Abendblatt20080314.htm");
    }

    void open()
    {
        openWindow();
        choose({ "Land", "Nord", "Abendblatt" });
    }

    void choose(const QStringList &path) const
    {
        QTreeWidgetItem *node = openTreePath(*form->TreeView1, path);
        // ASSERT_NE leaves only this helper, not the test that called it, but it keeps a null node
        // from being used as the current item.
        ASSERT_NE(node, nullptr);
        form->TreeView1->setCurrentItem(node);
    }

    // The events that follow a step run before the test looks; the focus waits in the tree meanwhile.
    void settle() const
    {
        // The focus is put in the tree before the waiting events run, so a test can tell whether
        // they moved it: after Yes it is in the browser, after No still in the tree.
        form->TreeView1->setFocus();
        QCoreApplication::processEvents();
    }

    // Shows the chosen paper, whose load ends as the browser is told.
    void showFailing(const LoadResult &result) const
    {
        // The result is set before the load is played, because the load reports it. The click only
        // starts the show; playLoad then ends it.
        browser->setLoadResult(result);
        form->SpeedButton3->click();
        browser->playLoad(Address);
        settle();
    }
};

TEST_F(SavedCopyOfferTest, OnlyAFailureForWantOfAConnectionAsks)
{
    // A failure code alone is not enough to ask: the certificate and time-out rows have one too
    // and expect no question. Nor does an HTTP answer ask, even 503, as the server was reached.
    const struct {
        const char *name;
        LoadResult result;
        bool asks;
    } cases[] = {
        { "no network", NoNetwork, true },
        { "name not resolved", LoadResult::fromNetError(-105), true },
        { "refused", LoadResult::fromNetError(-102), true },
        { "loaded", LoadResult::fromHttpStatus(200), false },
        { "not found", LoadResult::fromHttpStatus(404), false },
        { "server error", LoadResult::fromHttpStatus(503), false },
        { "untrusted certificate", LoadResult::fromNetError(-202), false },
        { "no answer in time", LoadResult::fromNetError(-118), false },
    };
    writeCopies();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        showFailing(c.result);
        // Comparing the whole list also catches a question asked twice.
        EXPECT_EQ(program.dialogs->questions, c.asks ? QStringList { Question } : QStringList());
        program.dialogs->questions.clear();
    }
}

TEST_F(SavedCopyOfferTest, YesOpensTheNewestCopyAsOfflineReadingOpensAPage)
{
    const fs::path newest = writeCopies();
    open();
    program.dialogs->answers = { true };
    // Cleared after open(), so that the list compared below holds only the calls made by the show
    // and the offer.
    program.dialUp->calls.clear();

    showFailing(NoNetwork);

    EXPECT_EQ(program.dialogs->questions, QStringList { Question });
    EXPECT_TRUE(browser->Offline());
    // The show dials first; opening the copy then hangs up, which is why the session no longer
    // counts a connection as opened.
    EXPECT_EQ(program.dialUp->calls,
        (QStringList { QStringLiteral("InternetAutodial 1 window"), QStringLiteral("InternetAutodialHangup 0") }));
    EXPECT_FALSE(form->session().connectionOpened());
    // The paper's address is tried once, then the copy is opened from its file, with no second try
    // in between.
    EXPECT_EQ(browser->calls, (QStringList { "Navigate " + Address, "Navigate " + fileAddress(newest) }));
    EXPECT_EQ(form->focusWidget(), form->WebBrowser1View);
}

TEST_F(SavedCopyOfferTest, NoLeavesEverythingAsItWas)
{
    writeCopies();
    open();
    program.dialogs->answers = { false };
    program.dialUp->calls.clear();

    showFailing(NoNetwork);

    EXPECT_EQ(program.dialogs->questions, QStringList { Question });
    EXPECT_FALSE(browser->Offline());
    EXPECT_TRUE(form->session().connectionOpened());
    // No hang-up follows, unlike after Yes.
    EXPECT_EQ(program.dialUp->calls, QStringList { QStringLiteral("InternetAutodial 1 window") });
    EXPECT_EQ(browser->calls, QStringList { "Navigate " + Address });
    EXPECT_EQ(form->focusWidget(), form->TreeView1);
    EXPECT_TRUE(form->StatusBar1->currentMessage().startsWith(u"Seite konnte nicht geladen werden"));
}

// The copies of the paper asked for count, not those of a paper chosen while it loaded.
TEST_F(SavedCopyOfferTest, ThePaperIsTheOneChosenWhenItWasShown)
{
    writeCopies();
    open();
    browser->setLoadResult(NoNetwork);
    form->SpeedButton3->click();
    // The choice moves while the Abendblatt is still loading. The question must come all the same,
    // although the Morgenpost has no copy.
    choose({ "Land", "Nord", "Morgenpost" });
    browser->playLoad(Address);
    settle();
    EXPECT_EQ(program.dialogs->questions, QStringList { Question });

    program.dialogs->questions.clear();
    // The Morgenpost is still chosen, so this show finds no copy to offer.
    showFailing(NoNetwork);
    EXPECT_TRUE(program.dialogs->questions.isEmpty());
}

TEST_F(SavedCopyOfferTest, WithoutACopyNothingIsAsked)
{
    const struct {
        const char *name;
        std::function<void()> store;
    } cases[] = {
        { "no folder", [] {} },
        { "empty folder", [this] { fs::create_directories(store() / Folder); } },
        { "files without their page", [this] { writeCopy("Abendblatt20080314_files/logo.png"); } },
        { "no page", [this] { writeCopy("notiz.txt"); } },
        { "folder is a link",
            [this] {
                // Both copies can still be reached through the link, yet nothing may be offered:
                // the paper's folder has to be a real one inside the store.
                writeCopies();
                fs::rename(store() / Folder, program.directory() / "anderswo");
                fs::create_directory_symlink(program.directory() / "anderswo", store() / Folder);
            } },
        { "no store", [this] { fs::remove_all(store()); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty store. Removing the store deletes a link in it but not the
        // folder it points to, so that folder is removed separately.
        fs::remove_all(store());
        fs::remove_all(program.directory() / "anderswo");
        fs::create_directories(store());
        c.store();
        open();
        showFailing(NoNetwork);
        EXPECT_TRUE(program.dialogs->questions.isEmpty());
        EXPECT_EQ(browser->calls, QStringList { "Navigate " + Address });
    }
}

// Only the load the show command started offers the copy: not a link followed later, not a load the reader
// stopped, nor one that back, forward, reload or restart replaced.
TEST_F(SavedCopyOfferTest, OtherLoadsAskNothing)
{
    const struct {
        const char *name;
        std::function<void(SavedCopyOfferTest &)> steps;
    } cases[] = {
        { "a link followed after the paper",
            [](SavedCopyOfferTest &t) {
                t.form->SpeedButton3->click();
                t.browser->playLoad(Address);
                // Set between the two loads, so that the paper itself loads and only the link
                // fails.
                t.browser->setLoadResult(NoNetwork);
                t.browser->playLoad(QStringLiteral("http://a.test/artikel"));
            } },
        { "stopped",
            [](SavedCopyOfferTest &t) {
                t.browser->setLoadResult(NoNetwork);
                t.form->SpeedButton3->click();
                // The load is played in two halves here, so that the stop falls between its start
                // and its end.
                t.browser->playBeforeNavigate(Address);
                t.form->SpeedButton7->click();
                t.browser->playDocumentComplete(Address);
            } },
        { "back before it completed",
            [](SavedCopyOfferTest &t) {
                t.browser->setLoadResult(NoNetwork);
                t.form->SpeedButton3->click();
                t.form->SpeedButton1Click(); // the button is off after the show; its rule moves nothing

                t.browser->playLoad(Address);
            } },
        { "reload before it completed",
            [](SavedCopyOfferTest &t) {
                t.browser->setLoadResult(NoNetwork);
                t.form->SpeedButton3->click();
                t.form->SpeedButton2->click();
                t.browser->playLoad(Address);
            } },
        { "restart before it completed",
            [](SavedCopyOfferTest &t) {
                t.browser->setLoadResult(NoNetwork);
                t.form->SpeedButton3->click();
                t.form->SpeedButton5->click();
                t.browser->playLoad(Address);
            } },
        { "a frame of the page",
            [](SavedCopyOfferTest &t) {
                t.browser->setLoadResult(NoNetwork);
                t.form->SpeedButton3->click();
                // The address is the paper's own, but the ready state is only interactive, so this
                // does not count as the end of the show.
                t.browser->playDocumentComplete(Address, WebBrowser::ReadyStateInteractive);
            } },
    };
    // The copies are there for every row, so a missing question can only come from the kind of
    // load.
    writeCopies();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        program.dialogs->questions.clear();
        c.steps(*this);
        // Runs the waiting events first, so that a question asked late would be caught too.
        settle();
        EXPECT_TRUE(program.dialogs->questions.isEmpty());
    }
}

} // namespace
