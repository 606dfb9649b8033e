// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that work in the folders of the offline store hand those folders on: the process's working
// directory stays where the program was started, while they run and after.

#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakeProgramWindow.h"
#include "fakes/FakeWebBrowser.h"
#include "fakes/TreePath.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Downloads the page on screen; the working directory while the Save-As dialog is open.
fs::path download(FakeProgramWindow &window)
{
    window.openWindow();
    window.browser->playLoad(QStringLiteral("http://a.example/"));
    window.form->Panel1->setText(QStringLiteral("Land / Nord / Tagesblatt"));
    fs::path during;
    window.browser->duringSaveAs = [&during] { during = fs::current_path(); };
    window.form->SpeedButton6->click();
    EXPECT_EQ(window.browser->saveAsFolders.size(), 1U);
    EXPECT_TRUE(fs::is_regular_file(window.program.file("offline") / "Land-Nord-Tagesblatt" / "Seite.htm"));
    return during;
}

// Reads a page of the store; the working directory once the page is asked to open.
fs::path readOffline(FakeProgramWindow &window)
{
    window.program.makeOfflineStore();
    window.openWindow();
    window.program.dialogs->openChoices = { QStringLiteral("/tmp/x/Titel20080314.htm") };
    window.form->SpeedButton8->click();
    EXPECT_EQ(window.program.dialogs->openDialogs.size(), 1);
    EXPECT_EQ(window.browser->calls.filter(QStringLiteral("Navigate /tmp/x")).size(), 1);
    return fs::current_path();
}

// Saves the front pages of a group; the working directory while the unseen pages save.
fs::path saveFrontPages(FakeProgramWindow &window)
{
    CatalogueFile::write(window.program.file("LesarDB.lrx"),
        { catalogueLine("Land", "Nord", "Abendblatt", "http://a.test/"),
            catalogueLine("Land", "Nord", "Morgenpost", "http://b.test/") });
    window.openWindow();
    QTreeWidgetItem *node = openTreePath(*window.form->TreeView1, { QStringLiteral("Land"), QStringLiteral("Nord") });
    if (!node) {
        ADD_FAILURE() << "no group in the tree";
        return {};
    }
    window.form->TreeView1->setCurrentItem(node);
    window.form->findChild<QAction *>(QStringLiteral("TitelseitenderAuswahlspeichern1"))->trigger();
    FakeHiddenPages &pages = window.browser->hiddenPages;
    EXPECT_EQ(pages.alive.size(), 2U);
    const fs::path during = fs::current_path();
    for (FakeHiddenPage *page : std::vector<FakeHiddenPage *>(pages.alive))
        page->end(HiddenPage::Outcome::Saved);
    EXPECT_TRUE(QTest::qWaitFor([&window] {
        const QStringList &messages = window.program.dialogs->messages;
        return !messages.isEmpty() && messages.last().startsWith(u"Titelseiten gespeichert: 2 von 2");
    }));
    return during;
}

TEST(WorkingDirectory, StaysWhileAndAfterEachCommandThatWorksInTheStore)
{
    const struct {
        const char *name;
        std::function<fs::path(FakeProgramWindow &)> run;
    } rows[] = {
        { "download", download },
        { "offline reading", readOffline },
        { "front pages", saveFrontPages },
    };
    const fs::path start = fs::current_path();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        FakeProgramWindow window;
        const fs::path during = row.run(window);
        EXPECT_EQ(during, start);
        EXPECT_EQ(fs::current_path(), start);
    }
}

} // namespace
