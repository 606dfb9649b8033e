// SPDX-License-Identifier: GPL-3.0-or-later
// Offline reading through the real main window with the fake platform: offline mode and hang-up, the
// file-open dialog's settings, the chosen page opened, and the message without a store.

#include "tools/OfflineReading.h"

#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "fakes/FakePlatform.h"
#include "fakes/ReadOnlyFolder.h"
#include "roles/Session.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(OfflineReading, EachWayThroughTheCommand)
{
    struct Case {
        const char *name;
        bool store;
        const char *control;
        QStringList choices; // the file picked in the dialog, or none for cancel
        int dialogs;
        bool navigates;
        QStringList messages;
    };
    const Case cases[] = {
        { "page chosen by button", true, "SpeedButton8", { QStringLiteral("/tmp/x/Titel20080314.htm") }, 1, true, {} },
        { "page chosen by menu", true, "Offlineseitenlesen1", { QStringLiteral("/tmp/x/Titel20080314.htm") }, 1, true,
            {} },
        { "cancelled", true, "SpeedButton8", {}, 1, false, {} },
        { "no store", false, "Offlineseitenlesen1", {}, 0, false,
            { QStringLiteral("Noch keine Zeitungsseiten offline vorhanden...") } },
    };
    const std::filesystem::path workingDirectory = std::filesystem::current_path();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram program;
        if (c.store)
            program.makeOfflineStore();
        TForm1 form(program.platform());
        form.show();
        form.session().setConnectionOpened(true);
        program.dialogs->messages.clear(); // the start-up's word on the missing catalogue
        program.dialogs->openChoices = c.choices;
        form.command(MainCommand::OfflineReading).setEnabled(true); // without a store the command is off at start

        if (auto *button = form.findChild<QToolButton *>(QString::fromLatin1(c.control)))
            button->click();
        else
            form.findChild<QAction *>(QString::fromLatin1(c.control))->trigger();

        EXPECT_TRUE(program.browser->Offline());
        EXPECT_FALSE(form.session().connectionOpened());
        EXPECT_EQ(program.dialUp->calls, QStringList { QStringLiteral("InternetAutodialHangup 0") });
        EXPECT_EQ(program.dialogs->messages, c.messages);
        ASSERT_EQ(program.dialogs->openDialogs.size(), c.dialogs);
        if (c.dialogs) {
            const OpenFileDialog &shown = program.dialogs->openDialogs.first();
            EXPECT_EQ(shown.Title, QStringLiteral("Downloadauswahl Zeitungsseiten... "));
            ASSERT_EQ(shown.Filters.size(), 2);
            EXPECT_EQ(shown.Filters[0].label, QStringLiteral("HTM(L)-Seiten"));
            EXPECT_EQ(shown.Filters[0].patterns, (QStringList { QStringLiteral("*.htm"), QStringLiteral("*.html") }));
            EXPECT_EQ(shown.Filters[1].label, QStringLiteral("PDF-Ausgaben"));
            EXPECT_EQ(shown.Filters[1].patterns, QStringList { QStringLiteral("*.pdf") });
            EXPECT_EQ(shown.InitialDir, QString::fromStdString(program.file("offline").string()));
        }
        const QStringList navigations = program.browser->calls.filter(QStringLiteral("Navigate /tmp/x"));
        EXPECT_EQ(navigations.size(), c.navigates ? 1 : 0);
        if (c.navigates) {
            EXPECT_EQ(navigations.first(), QStringLiteral("Navigate /tmp/x/Titel20080314.htm"));
        }
        // The dialog is handed the store; the working directory stays.
        EXPECT_EQ(std::filesystem::current_path(), workingDirectory);
    }
}

// A store that may be read but not searched could not be opened in the dialog: the command ends through the
// handler of errors before the dialog, and opens nothing.
TEST(OfflineReading, AStoreThatCannotBeEnteredEndsTheCommandBeforeTheDialog)
{
    FakeProgram program;
    program.makeOfflineStore();
    TForm1 form(program.platform());
    program.dialogs->openChoices = { QStringLiteral("/tmp/x/Titel20080314.htm") };
    // A pending move that only the handler of errors clears.
    form.navigation().history.PendingMove = PageHistory::Move::Back;
    {
        const WithoutFileOverrides likeAUser;
        std::filesystem::permissions(
            program.file("offline"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        form.SpeedButton8->click();
        std::filesystem::permissions(program.file("offline"), std::filesystem::perms::owner_all);
    }

    EXPECT_EQ(form.navigation().history.PendingMove, PageHistory::Move::None);
    EXPECT_TRUE(program.dialogs->openDialogs.isEmpty());
    EXPECT_TRUE(program.browser->calls.filter(QStringLiteral("Navigate")).isEmpty());
    EXPECT_TRUE(program.browser->Offline());
}

// Under a program folder whose name is no valid UTF-8 the dialog could not be handed the store: the command
// stops before it with a message naming the cause, and opens nothing.
TEST(OfflineReading, AStoreWhoseNameIsNoUtf8StopsBeforeTheDialogWithAMessage)
{
    FakeProgram program;
    const std::filesystem::path folder = program.directory() / std::string("Zeitungen-\xE4\xFF");
    std::filesystem::create_directories(folder / "offline");
    Platform platform = program.platform();
    platform.programDirectory = folder;
    TForm1 form(platform);
    program.dialogs->messages.clear();
    program.dialogs->openChoices = { QStringLiteral("/tmp/x/Titel20080314.htm") };

    form.SpeedButton8->click();

    ASSERT_EQ(program.dialogs->messages.size(), 1);
    EXPECT_TRUE(program.dialogs->messages.first().contains(QStringLiteral("kein gültiges UTF-8")));
    EXPECT_TRUE(program.dialogs->openDialogs.isEmpty());
    EXPECT_TRUE(program.browser->calls.filter(QStringLiteral("Navigate")).isEmpty());
    std::filesystem::remove_all(folder); // Qt's own removal cannot name it
}

} // namespace
