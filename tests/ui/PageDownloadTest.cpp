// SPDX-License-Identifier: GPL-3.0-or-later
// The download command through the real main window with the fake browser and keystrokes: the order of
// its steps, the key strings of both modes, the offline commands it enables, and the errors that stop it.

#include "tools/PageDownload.h"

#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"
#include "fakes/ReadOnlyFolder.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using CommandStateChecks::expected;

const QString TreePath = QStringLiteral("Land / Region / Tageszeitung Nord");

class PageDownloadTest : public testing::Test, public FakeProgramWindow {
protected:
    // Opens the main window, shows a page and puts the keyboard focus into the tree.
    void open()
    {
        openWindow();
        program.browser->playLoad(QStringLiteral("http://a.example/"));
        form->Panel1->setText(TreePath);
        form->TreeView1->setFocus();
    }

    QString programPath(const std::filesystem::path &relative = {}) const
    {
        return QDir::cleanPath(QString::fromStdString((program.directory() / relative).string()));
    }

    // A pending move that only the exception handler clears: it shows that an error reached it.
    void markPendingMove() { form->navigation().history.PendingMove = PageHistory::Move::Back; }
    bool exceptionHandled() const { return form->navigation().history.PendingMove == PageHistory::Move::None; }

    bool offlineEnabled() const { return CommandStateChecks::enabled(*form).contains(QStringLiteral("offline")); }

    // The download hands the page folder to the dialog; the working directory never moves.
    const QString startDirectory_ = QDir::currentPath();
};

TEST_F(PageDownloadTest, StepsRunInOrderAndTheWindowGetsTheFocusBack)
{
    open();
    QString directoryDuringSaveAs;
    QStringList keysBeforeSaveAs;
    program.browser->duringSaveAs = [&] {
        directoryDuringSaveAs = QDir::currentPath();
        keysBeforeSaveAs = program.keystrokes->calls;
    };
    program.browser->calls.clear();

    markPendingMove();
    form->SpeedButton6->click();

    EXPECT_FALSE(exceptionHandled());
    const QString pageFolder = programPath("offline/Land-Region-TageszeitungNord");
    EXPECT_EQ(program.keystrokes->calls,
        QStringList { QStringLiteral("SendKeys {HOME}%1/{END}20080314{ENTER} false").arg(pageFolder) });
    EXPECT_EQ(keysBeforeSaveAs, program.keystrokes->calls);
    EXPECT_EQ(program.browser->calls, QStringList { QStringLiteral("ExecWB 4 1") });
    EXPECT_EQ(program.browser->saveAsFolders,
        std::vector<std::filesystem::path> { program.directory() / "offline" / "Land-Region-TageszeitungNord" / "" });
    EXPECT_EQ(directoryDuringSaveAs, startDirectory_);
    EXPECT_EQ(QDir::currentPath(), startDirectory_);
    EXPECT_EQ(form->focusWidget(), form->WebBrowser1View);
    EXPECT_TRUE(QFileInfo::exists(pageFolder + QStringLiteral("/Seite.htm")));
}

TEST_F(PageDownloadTest, MarkerFileLeavesTheDialogToTheUser)
{
    program.writeFile("Lesar.lr2");
    open();
    program.browser->saveAsOutcome = FakeWebBrowser::SaveAsOutcome::Cancel;

    form->Seitedownloaden1->trigger();

    EXPECT_EQ(program.keystrokes->calls,
        QStringList {
            QStringLiteral("SendKeys {HOME}%1/{END} false").arg(programPath("offline/Land-Region-TageszeitungNord")) });
    EXPECT_EQ(program.browser->saveAsFolders,
        std::vector<std::filesystem::path> { program.directory() / "offline" / "Land-Region-TageszeitungNord" / "" });
    EXPECT_EQ(QDir::currentPath(), startDirectory_);
    EXPECT_EQ(form->focusWidget(), form->WebBrowser1View);
}

struct OfflineCase {
    const char *name;
    const char *control;
    bool storeAtStart;
    bool offlineAfter;
};

class OfflineCommandsAfterDownload : public PageDownloadTest, public testing::WithParamInterface<OfflineCase> { };

TEST_P(OfflineCommandsAfterDownload, FollowTheControl)
{
    const OfflineCase &c = GetParam();
    if (c.storeAtStart)
        program.makeOfflineStore();
    open();
    ASSERT_EQ(offlineEnabled(), c.storeAtStart);
    program.browser->saveAsOutcome = FakeWebBrowser::SaveAsOutcome::Cancel;

    if (auto *button = form->findChild<QToolButton *>(QString::fromLatin1(c.control)))
        button->click();
    else
        form->findChild<QAction *>(QString::fromLatin1(c.control))->trigger();

    EXPECT_EQ(offlineEnabled(), c.offlineAfter);
    EXPECT_EQ(program.keystrokes->calls.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, OfflineCommandsAfterDownload,
    testing::Values(OfflineCase { "ToolButtonWithoutStore", "SpeedButton6", false, true },
        OfflineCase { "MenuItemWithoutStore", "Seitedownloaden1", false, false },
        OfflineCase { "MenuItemWithStore", "Seitedownloaden1", true, true }),
    [](const testing::TestParamInfo<OfflineCase> &info) { return std::string(info.param.name); });

struct FailureCase {
    const char *name;
    const char *pathText;
    // A file named "offline" stands where the store belongs.
    bool fileInPlaceOfStore;
    // A folder below the program folder that may be read but not searched, or none.
    const char *unsearchable = nullptr;
};

class DownloadFolderFailure : public PageDownloadTest, public testing::WithParamInterface<FailureCase> { };

TEST_P(DownloadFolderFailure, StopsBeforeAnyKeyIsSent)
{
    const FailureCase &c = GetParam();
    if (c.fileInPlaceOfStore)
        program.writeFile("offline", "in the way");
    open();
    form->Panel1->setText(QString::fromUtf8(c.pathText));
    program.browser->calls.clear();
    const QString before = CommandStateChecks::enabled(*form);
    markPendingMove();

    if (c.unsearchable) {
        const std::filesystem::path folder = program.directory() / c.unsearchable;
        std::filesystem::create_directories(folder);
        const WithoutFileOverrides likeAUser;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        form->SpeedButton6->click();
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    } else {
        form->SpeedButton6->click();
    }

    EXPECT_TRUE(exceptionHandled());
    EXPECT_TRUE(program.keystrokes->calls.isEmpty());
    EXPECT_TRUE(program.browser->calls.isEmpty());
    EXPECT_EQ(CommandStateChecks::enabled(*form), before);
    EXPECT_EQ(form->focusWidget(), form->TreeView1);
}

INSTANTIATE_TEST_SUITE_P(Folders, DownloadFolderFailure,
    testing::Values(FailureCase { "StoreBlockedByAFile", "Land / Nord", true },
        FailureCase { "ParentFolderName", "..", false }, FailureCase { "EmptyName", "   ", false },
        FailureCase { "StoreThatCannotBeSearched", "Land / Nord", false, "offline" },
        FailureCase { "PageFolderThatCannotBeSearched", "Land / Nord", false, "offline/Land-Nord" }),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

TEST_F(PageDownloadTest, FailedSaveStopsTheCommand)
{
    open();
    program.browser->saveAsOutcome = FakeWebBrowser::SaveAsOutcome::Fail;
    markPendingMove();

    form->SpeedButton6->click();

    EXPECT_TRUE(exceptionHandled());
    EXPECT_EQ(program.keystrokes->calls.size(), 1);
    EXPECT_EQ(QDir::currentPath(), startDirectory_);
    EXPECT_FALSE(offlineEnabled());
    EXPECT_EQ(form->focusWidget(), form->TreeView1);
}

// Under a program folder whose name is no valid UTF-8 the Save-As dialog could not be handed the page folder as
// text: both members of the command stop before it with a message naming the cause and make no folder anywhere.
TEST_F(PageDownloadTest, AStoreWhoseNameIsNoUtf8StopsBeforeTheDialogWithAMessage)
{
    const std::filesystem::path folder = program.directory() / std::string("Zeitungen-\xE4\xFF");
    std::filesystem::create_directories(folder);
    for (const auto &entry : std::filesystem::directory_iterator(program.directory())) {
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    Platform platform = program.platform();
    platform.programDirectory = folder;
    form = std::make_unique<TForm1>(platform);
    form->show();
    program.browser->playLoad(QStringLiteral("http://a.example/"));
    form->Panel1->setText(TreePath);
    const auto entriesNow = [this] {
        std::vector<std::filesystem::path> entries;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(program.directory()))
            entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        return entries;
    };
    const std::vector<std::filesystem::path> before = entriesNow();
    program.dialogs->messages.clear();
    program.browser->calls.clear();

    form->SpeedButton6->click();
    form->Seitedownloaden1->trigger();

    const QString message = QStringLiteral("Die Seite kann nicht im Ordner der Offline-Seiten gespeichert werden: "
                                           "sein Name ist kein gültiges UTF-8.\n\r%1\n\rBitte den Ordner (oder den "
                                           "Programmordner) umbenennen.")
                                .arg(QString::fromStdString((folder / "offline").string()));
    EXPECT_EQ(program.dialogs->messages, (QStringList { message, message }));
    EXPECT_TRUE(program.keystrokes->calls.isEmpty());
    EXPECT_TRUE(program.browser->calls.isEmpty());
    EXPECT_EQ(entriesNow(), before);
    EXPECT_FALSE(offlineEnabled());
    form.reset();
    std::filesystem::remove_all(folder); // Qt's own removal cannot name it
}

} // namespace
