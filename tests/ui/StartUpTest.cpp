// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window with the fake platform: file checks, messages, quit request, command states.

#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSplashScreen>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString MissingHelp1 = QStringLiteral("Die Hilfedatei LRhlp1.exe fehlt\n\rim Programmverzeichnis...");
const QString MissingHelp2 = QStringLiteral("Die Hilfedatei LRhlp2.exe fehlt\n\rim Programmverzeichnis...");
const QString MissingCatalogues = QStringLiteral(
    "Die Daten für die Lesarium fehlen! Weder LesarDB.lrx\n\rnoch LesapDB.lrx sind im Programmverzeichnis "
    "vorhanden!\n\rMit einer Neuinstallation wäre das Problem behoben.");

void writeCatalogue(const FakeProgram &program, const char *name)
{
    CatalogueFile::write(
        program.file(name), { catalogueLine("Deutschland", "Berlin", "Tagesspiegel", "https://t.example/") });
}

int visibleSplashScreens()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<QSplashScreen *>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

bool enabled(const TForm1 &form, const char *name)
{
    if (auto *button = form.findChild<QToolButton *>(QString::fromLatin1(name)))
        return button->isEnabled();
    auto *action = form.findChild<QAction *>(QString::fromLatin1(name));
    if (!action)
        ADD_FAILURE() << "no control " << name;
    return action && action->isEnabled();
}

TEST(StartUp, MissingFirstHelpProgramShowsItsMessageOnceAndEndsTheProgram)
{
    FakeProgram program;
    writeCatalogue(program, "LesarDB.lrx");
    program.remove("LRhlp1.exe");

    const int exitCode = runProgram(*qApp, program.platform());

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(program.quitRequest->requested());
    EXPECT_EQ(program.dialogs->messages, QStringList { MissingHelp1 });
}

TEST(StartUp, BothHelpProgramsAreLookedForAfterTheFirstIsMissing)
{
    FakeProgram program;
    writeCatalogue(program, "LesarDB.lrx");
    program.remove("LRhlp1.exe");
    program.remove("LRhlp2.exe");

    runProgram(*qApp, program.platform());

    EXPECT_EQ(program.dialogs->messages, (QStringList { MissingHelp1, MissingHelp2 }));
    // The second message box would close at once: the quit was already requested.
    EXPECT_EQ(program.dialogs->messagesAfterQuit, QStringList { MissingHelp2 });
}

TEST(StartUp, CatalogueCheckAcceptsEitherFile)
{
    struct Case {
        const char *name;
        bool full;
        bool personal;
        bool message;
    };
    const Case cases[] = {
        { "only the personal catalogue", false, true, false },
        { "only the full catalogue", true, false, false },
        { "both", true, true, false },
        { "neither", false, false, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram program;
        if (c.full)
            writeCatalogue(program, "LesarDB.lrx");
        if (c.personal)
            writeCatalogue(program, "LesapDB.lrx");

        TForm1 form(program.platform());

        EXPECT_FALSE(program.quitRequest->requested());
        EXPECT_EQ(program.dialogs->messages.contains(MissingCatalogues), c.message);
        EXPECT_EQ(program.dialogs->messages.size(), c.message ? 1 : 0);
    }
}

// With a program folder the user cannot write, the personal catalogue and the store are looked for in the user's
// data folder only: the same files beside the program count for nothing.
TEST(StartUp, AReadOnlyProgramFolderFindsTheUsersFilesInTheDataFolder)
{
    for (const bool inDataFolder : { true, false }) {
        SCOPED_TRACE(inDataFolder ? "in the data folder" : "beside the program");
        FakeProgram program;
        program.userFolders->programFolderWritable = false;
        const std::filesystem::path folder = inDataFolder ? program.dataFolder() : program.directory();
        std::filesystem::create_directories(folder / "offline");
        CatalogueFile::write(
            folder / "LesapDB.lrx", { catalogueLine("Deutschland", "Berlin", "Tagesspiegel", "https://t.example/") });

        TForm1 form(program.platform());
        form.show();

        EXPECT_EQ(program.dialogs->messages.contains(MissingCatalogues), !inDataFolder);
        EXPECT_EQ(form.TreeView1->topLevelItemCount(), inDataFolder ? 1 : 0);
        EXPECT_EQ(enabled(form, "SpeedButton8"), inDataFolder);
        EXPECT_EQ(enabled(form, "SpeedButton17"), inDataFolder);
    }
}

TEST(StartUp, ChecksLookInTheProgramDirectoryWhateverTheWorkingDirectory)
{
    FakeProgram program;
    writeCatalogue(program, "LesarDB.lrx");
    QTemporaryDir elsewhere;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(elsewhere.path().toLocal8Bit().constData()), 0);

    TForm1 form(program.platform());

    EXPECT_EQ(chdir(previous), 0);
    EXPECT_TRUE(program.dialogs->messages.isEmpty());
}

TEST(StartUp, TitlePictureIsShownForThreeSeconds)
{
    FakeProgram program;
    writeCatalogue(program, "LesarDB.lrx");

    TForm1 form(program.platform());

    EXPECT_EQ(program.clock->sleeps, QList<int> { 3000 });
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lesarium 1.5"));
}

// The browser is made (the real one prepares the engine there) while the title picture shows, and the time
// that takes counts towards the picture's three seconds. The picture stays until the main window has been
// painted, so that the screen is never empty between the two.
TEST(StartUp, TheBrowserIsMadeWhileTheTitlePictureShowsWhichStaysUntilTheWindowIsPainted)
{
    FakeProgram program;
    writeCatalogue(program, "LesarDB.lrx");
    Platform platform = program.platform();
    bool pictureShownMeanwhile = false;
    platform.createBrowser = [&program, &pictureShownMeanwhile, make = platform.createBrowser](QWidget *parent) {
        pictureShownMeanwhile = visibleSplashScreens() == 1;
        program.clock->now += 400;
        return make(parent);
    };

    TForm1 form(platform);

    EXPECT_TRUE(pictureShownMeanwhile);
    EXPECT_EQ(program.clock->sleeps, QList<int> { 2600 });
    EXPECT_EQ(visibleSplashScreens(), 1);
    form.show();
    EXPECT_EQ(visibleSplashScreens(), 1); // shown, not yet painted
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleSplashScreens(), 0);
}

// A message at start-up is never left behind the title picture: the picture goes before it.
TEST(StartUp, TheTitlePictureGoesBeforeAMessage)
{
    for (const char *missing : { "LRhlp1.exe", "LesarDB.lrx" }) {
        SCOPED_TRACE(missing);
        FakeProgram program;
        writeCatalogue(program, "LesarDB.lrx");
        program.remove(missing);
        QList<int> picturesAtMessages;
        program.dialogs->onMessage = [&](const QString &) { picturesAtMessages << visibleSplashScreens(); };

        TForm1 form(program.platform());

        ASSERT_FALSE(picturesAtMessages.isEmpty());
        EXPECT_EQ(picturesAtMessages, QList<int>(picturesAtMessages.size(), 0));
    }
}

struct CommandStateCase {
    const char *control;
    bool enabledWithoutStore;
    bool enabledWithStore;
};

class StartUpCommandStates : public testing::TestWithParam<CommandStateCase> { };

TEST_P(StartUpCommandStates, FollowTheDesignAndTheOfflineStore)
{
    const CommandStateCase &c = GetParam();
    for (bool withStore : { false, true }) {
        SCOPED_TRACE(withStore ? "with offline store" : "without offline store");
        FakeProgram program;
        writeCatalogue(program, "LesarDB.lrx");
        if (withStore)
            program.makeOfflineStore();

        TForm1 form(program.platform());

        EXPECT_EQ(enabled(form, c.control), withStore ? c.enabledWithStore : c.enabledWithoutStore);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, StartUpCommandStates,
    testing::Values(CommandStateCase { "SpeedButton3", false, false },
        CommandStateCase { "AnzeigederSeite1", false, false }, CommandStateCase { "AnzeigederSeite2", false, false },
        CommandStateCase { "SpeedButton5", true, true }, CommandStateCase { "Neustart1", true, true },
        CommandStateCase { "SpeedButton8", false, true }, CommandStateCase { "Offlineseitenlesen1", false, true },
        CommandStateCase { "SpeedButton10", true, true }, CommandStateCase { "Ende1", true, true },
        CommandStateCase { "SpeedButton6", false, false }, CommandStateCase { "Seitedownloaden1", false, false },
        CommandStateCase { "SpeedButton11", false, false }, CommandStateCase { "Seitedrucken1", false, false },
        CommandStateCase { "SpeedButton18", false, false }, CommandStateCase { "Seitekopieren1", false, false },
        CommandStateCase { "SpeedButton16", false, false }, CommandStateCase { "SuchenaufderSeite1", false, false },
        CommandStateCase { "SpeedButton17", false, true }, CommandStateCase { "SucheninDownloadseiten1", false, true },
        CommandStateCase { "SpeedButton1", false, false }, CommandStateCase { "Zurck1Seite1", false, false },
        CommandStateCase { "SpeedButton4", false, false }, CommandStateCase { "Vor1Seite1", false, false },
        CommandStateCase { "SpeedButton7", false, false }, CommandStateCase { "AbbruchderAnzeige1", false, false },
        CommandStateCase { "SpeedButton2", false, false }, CommandStateCase { "Neuladen1", false, false },
        CommandStateCase { "SpeedButton13", false, false }, CommandStateCase { "AlleLinksderSeite1", false, false },
        CommandStateCase { "SpeedButton14", false, false },
        CommandStateCase { "AlleEmailadressenderSeite1", false, false },
        CommandStateCase { "SpeedButton12", true, true }, CommandStateCase { "Zeitungsauswahl1", true, true },
        CommandStateCase { "SpeedButton15", true, true }, CommandStateCase { "Onlineverbindungtrennen1", true, true },
        CommandStateCase { "SpeedButton9", true, true }, CommandStateCase { "Hilfe2", true, true },
        CommandStateCase { "Programmautor1", true, true }),
    [](const testing::TestParamInfo<CommandStateCase> &info) { return std::string(info.param.control); });

TEST(StartUp, FirstShowingOpensTheStartPictureAndSetsThePathPanel)
{
    for (bool withPicture : { true, false }) {
        SCOPED_TRACE(withPicture ? "with erde.jpg" : "without erde.jpg");
        FakeProgram program;
        writeCatalogue(program, "LesarDB.lrx");
        if (withPicture)
            program.writeFile("erde.jpg", "picture");
        TForm1 form(program.platform());
        const QStringList beforeShowing = program.browser->calls;

        form.show();
        form.hide();
        form.show();

        // Asked for while the title picture showed, and only once.
        EXPECT_EQ(beforeShowing, program.browser->calls);
        const QStringList expected = withPicture ? QStringList { QStringLiteral("Navigate ")
            + QUrl::fromLocalFile(QString::fromStdString(program.file("erde.jpg").string()))
                  .toString(QUrl::FullyEncoded) }
                                                 : QStringList {};
        EXPECT_EQ(program.browser->calls, expected);
        EXPECT_EQ(form.Panel1->text(), QStringLiteral("Keine Zeitung ausgewählt..."));
    }
}

TEST(StartUp, AFolderUnderAFileNameDoesNotCountAsTheFile)
{
    struct Case {
        const char *folder;
        QStringList messages;
    };
    const Case cases[] = {
        { "LRhlp1.exe", { MissingHelp1 } },
        { "LRhlp2.exe", { MissingHelp2 } },
        { "LesarDB.lrx", { MissingCatalogues, QStringLiteral("Die Zeitungsdaten fehlen oder sind nicht lesbar!") } },
        { "erde.jpg", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        FakeProgram program;
        program.remove(c.folder);
        std::filesystem::create_directory(program.file(c.folder));
        if (QByteArray(c.folder) != "LesarDB.lrx")
            writeCatalogue(program, "LesarDB.lrx");
        TForm1 form(program.platform());
        form.show();
        EXPECT_EQ(program.dialogs->messages, c.messages);
        EXPECT_TRUE(program.browser->calls.isEmpty()); // no start picture either
    }
}

TEST(StartUp, AProgramFolderWhoseNameIsNoUtf8FindsItsFiles)
{
    FakeProgram program;
    const std::filesystem::path folder = program.directory() / std::string("Zeitungen-\xE4\xFF");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    for (const char *name : { "LRhlp1.exe", "LRhlp2.exe", "erde.jpg" })
        std::ofstream(folder / name) << "x";
    CatalogueFile::write(
        folder / "LesarDB.lrx", { catalogueLine("Deutschland", "Berlin", "Tagesspiegel", "https://t.example/") });
    Platform platform = program.platform();
    platform.programDirectory = folder;

    TForm1 form(platform);
    form.show();

    EXPECT_TRUE(program.dialogs->messages.isEmpty());
    EXPECT_EQ(form.TreeView1->topLevelItemCount(), 1);
    ASSERT_EQ(program.browser->calls.size(), 1);
    const QUrl address(program.browser->calls.first().mid(int(sizeof "Navigate ") - 1));
    EXPECT_EQ(address.scheme(), QStringLiteral("file"));
    EXPECT_EQ(QByteArray::fromPercentEncoding(address.path(QUrl::FullyEncoded).toLatin1()).toStdString(),
        (folder / "erde.jpg").native());
}

TEST(StartUp, RightClicksOnTheBrowserAreKeptFromItButNotFromTheTree)
{
    FakeProgram program;
    writeCatalogue(program, "LesarDB.lrx");
    TForm1 form(program.platform());
    form.show();

    struct Counter : QObject {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            presses += event->type() == QEvent::MouseButtonPress;
            return false;
        }
    };
    Counter browserSide, treeSide;
    form.WebBrowser1View->installEventFilter(&browserSide);
    form.TreeView1->viewport()->installEventFilter(&treeSide);

    QTest::mouseClick(form.WebBrowser1View, Qt::RightButton);
    QTest::mouseClick(form.TreeView1->viewport(), Qt::RightButton);
    QTest::mouseClick(form.WebBrowser1View, Qt::LeftButton);

    EXPECT_EQ(browserSide.presses, 1); // the left click only
    EXPECT_EQ(treeSide.presses, 1);
}

} // namespace
