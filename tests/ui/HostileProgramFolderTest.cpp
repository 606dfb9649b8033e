// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that write the user's files, run in a writable program folder, in a read-only one, and with the
// user's data folder read-only as well. Writable, each writes beside the program; read-only, each writes the
// same into the user's data folder (the XDG_DATA_HOME of the run) and leaves the program folder as it was;
// with nowhere to write, each ends as the program's error handling intends, tells no success, and every file
// and folder stays exactly as it was.

#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "browsing/Navigation.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/widgets/TForm2.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "fakes/FileText.h"
#include "fakes/ReadOnlyFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

const std::string Zeit = catalogueLine("Deutschland", "Hamburg", "Die Zeit", "https://www.zeit.de/");
const std::string Nzz = catalogueLine("Schweiz", "Z\xfcrich", "NZZ", "https://nzz.example/");
const QString Saved = QStringLiteral("Neue persönliche Zeitungsdatei erzeugt...");
const QString Overwrite = QStringLiteral("Alte - schon vorhandene - persönliche Datei überschreiben?");
const QString DeleteQuestion = QStringLiteral("Ihre persönliche Zeitungsauswahl löschen?!");

// Every entry below the folder: its kind, mode and, for a file, its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path &folder)
{
    std::map<std::string, std::string> entries;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto mode = static_cast<unsigned>(entry.symlink_status().permissions());
        std::string state = std::to_string(mode) + (entry.is_directory() ? " folder" : " file ");
        if (entry.is_regular_file())
            state += fileText(entry.path());
        entries[std::filesystem::relative(entry.path(), folder).string()] = state;
    }
    return entries;
}

// Answers the exit question when it shows: first with the box ticked, then, if it stayed open, unticked.
class ExitAnswers : public QObject {
public:
    explicit ExitAnswers(TForm7 &question)
        : question_(question)
    {
        question_.installEventFilter(this);
    }
    QStringList log;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &question_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { answer(); });
        return false;
    }

private:
    void answer()
    {
        for (const bool tick : { true, false }) {
            if (!question_.isVisible())
                return;
            question_.CheckBox1->setChecked(tick);
            question_.Button2->click();
            log << QStringLiteral("%1: %2").arg(
                tick ? "ticked" : "unticked", question_.isVisible() ? "open" : "closed");
        }
        if (question_.isVisible())
            question_.done(0);
    }

    TForm7 &question_;
};

struct Session {
    FakeProgram &program;
    ProgramWindows &windows;
    QStringList exitAnswers = {};
    TForm1 &form() const { return windows.Form1(); }
};

struct FolderCase {
    const char *name;
    // Puts what the case needs among the user's files, in the folder given.
    std::function<void(FakeProgram &, const std::filesystem::path &)> prepare;
    std::function<void(Session &)> action;
    // What the user's folder holds afterwards: the proof that the action writes at all.
    std::function<bool(const std::filesystem::path &)> wrote;
    // The messages and questions of a read-only run; the writable run adds the success message, if any.
    QStringList readOnlyMessages;
    QStringList questions;
    // A read-only run's failure goes to the program's exception handler (a deleted file is not checked).
    bool errorReachesHandler = true;
    QStringList readOnlyExitAnswers = {};
};

void PrintTo(const FolderCase &row, std::ostream *out)
{
    *out << row.name;
}

// A pending move that only the program's exception handler clears: it shows whether an error reached it.
void markPendingMove(Session &run)
{
    run.form().navigation().history.PendingMove = PageHistory::Move::Back;
}

bool pendingMoveCleared(Session &run)
{
    return run.form().navigation().history.PendingMove == PageHistory::Move::None;
}

// The program folder with a catalogue of two newspapers, and what the case adds to the user's folder.
void prepareFolder(FakeProgram &program, const FolderCase &c, const std::filesystem::path &userFolder)
{
    CatalogueFile::write(program.file("LesarDB.lrx"), { Zeit, Nzz });
    std::filesystem::create_directories(userFolder);
    c.prepare(program, userFolder);
}

void download(Session &run)
{
    run.program.browser->playLoad(QStringLiteral("http://a.example/"));
    run.form().Panel1->setText(QStringLiteral("Land / Nord / Tagesblatt"));
    markPendingMove(run);
    run.form().SpeedButton6->click();
}

void saveSelection(Session &run)
{
    run.form().SpeedButton12->click();
    QListWidget *list = run.windows.Form2().CheckListBox1;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(Qt::Checked);
    markPendingMove(run);
    run.windows.Form2().SpeedButton1->click();
}

void exitAfterShowing(Session &run)
{
    ExitAnswers answers(run.windows.Form7());
    run.form().Edit1->setText(QStringLiteral("http://a.example/"));
    run.form().SpeedButton3->click();
    markPendingMove(run);
    run.form().SpeedButton10->click();
    run.exitAnswers = answers.log;
}

bool storeFolderMade(const std::filesystem::path &userFolder)
{
    return std::filesystem::is_directory(userFolder / "offline" / "Land-Nord-Tagesblatt");
}

class WritingCommands : public testing::TestWithParam<FolderCase> { };

TEST_P(WritingCommands, WritableTheCommandWritesBesideTheProgram)
{
    const FolderCase &c = GetParam();
    FakeProgram program;
    prepareFolder(program, c, program.directory());
    ProgramWindows windows(program.platform());
    windows.Form1().show();
    Session run { program, windows };

    c.action(run);

    EXPECT_TRUE(c.wrote(program.directory()));
    EXPECT_FALSE(pendingMoveCleared(run));
    EXPECT_TRUE(run.exitAnswers.isEmpty() || run.exitAnswers == QStringList { QStringLiteral("ticked: closed") });
    EXPECT_FALSE(std::filesystem::exists(program.dataFolder()));
}

TEST_P(WritingCommands, ReadOnlyTheCommandWritesIntoTheUsersDataFolder)
{
    const FolderCase &c = GetParam();
    FakeProgram program;
    program.userFolders->programFolderWritable = false;
    prepareFolder(program, c, program.dataFolder());
    // The rule's folder made anew on first need, where the case needs nothing in it beforehand.
    if (std::filesystem::is_empty(program.dataFolder()))
        std::filesystem::remove(program.dataFolder());
    const auto before = snapshot(program.directory());
    std::optional<ProgramWindows> windows;
    bool errorHandled = false;
    QStringList exitAnswers;
    {
        const ReadOnlyFolder readOnly(program.directory());
        ASSERT_TRUE(readOnly.holds()) << "the folder is still writable";
        windows.emplace(program.platform());
        windows->Form1().show();
        Session run { program, *windows };

        c.action(run);
        errorHandled = pendingMoveCleared(run);
        exitAnswers = run.exitAnswers;
        windows.reset();
    }

    EXPECT_TRUE(c.wrote(program.dataFolder()));
    EXPECT_EQ(snapshot(program.directory()), before);
    EXPECT_FALSE(errorHandled);
    EXPECT_TRUE(exitAnswers.isEmpty() || exitAnswers == QStringList { QStringLiteral("ticked: closed") });
}

TEST_P(WritingCommands, NowhereToWriteTheCommandEndsAndEveryFileStays)
{
    const FolderCase &c = GetParam();
    FakeProgram program;
    program.userFolders->programFolderWritable = false;
    const std::filesystem::path dataHome = program.dataFolder().parent_path();
    prepareFolder(program, c, program.dataFolder());
    if (std::filesystem::is_empty(program.dataFolder()))
        std::filesystem::remove(program.dataFolder());
    const auto programBefore = snapshot(program.directory());
    const auto dataBefore = snapshot(dataHome);
    std::optional<ProgramWindows> windows;
    bool errorHandled = false;
    QStringList exitAnswers;
    {
        const ReadOnlyFolder readOnlyProgram(program.directory());
        const ReadOnlyFolder readOnlyData(dataHome);
        ASSERT_TRUE(readOnlyProgram.holds() && readOnlyData.holds()) << "a folder is still writable";
        windows.emplace(program.platform());
        windows->Form1().show();
        Session run { program, *windows };

        c.action(run);
        errorHandled = pendingMoveCleared(run);
        exitAnswers = run.exitAnswers;
        windows.reset();
    }

    EXPECT_EQ(snapshot(program.directory()), programBefore);
    EXPECT_EQ(snapshot(dataHome), dataBefore);
    EXPECT_FALSE(c.wrote(program.dataFolder()));
    EXPECT_EQ(errorHandled, c.errorReachesHandler);
    EXPECT_EQ(program.dialogs->messages, c.readOnlyMessages);
    EXPECT_EQ(program.dialogs->questions, c.questions);
    EXPECT_TRUE(program.keystrokes->calls.isEmpty());
    EXPECT_EQ(exitAnswers, c.readOnlyExitAnswers);
}

const auto noPreparation = [](FakeProgram &, const std::filesystem::path &) {};

INSTANTIATE_TEST_SUITE_P(Commands, WritingCommands,
    testing::Values(FolderCase { "DownloadWithoutAStore", noPreparation, download, storeFolderMade, {}, {} },
        FolderCase { "DownloadIntoAStoreWithPages",
            [](FakeProgram &, const std::filesystem::path &folder) {
                std::filesystem::create_directories(folder / "offline" / "Alt");
                std::ofstream(folder / "offline" / "Alt" / "seite.htm") << "<html>alt</html>";
            },
            download, storeFolderMade, {}, {} },
        FolderCase { "FirstSelection", noPreparation, saveSelection,
            [](const std::filesystem::path &folder) { return CatalogueFile::exists(folder / "LesapDB.lrx"); }, {}, {} },
        FolderCase { "OverwrittenSelection",
            [](FakeProgram &program, const std::filesystem::path &folder) {
                program.dialogs->answers << true;
                CatalogueFile::write(folder / "LesapDB.lrx", { Zeit });
            },
            saveSelection,
            [](const std::filesystem::path &folder) {
                return CatalogueFile::read(folder / "LesapDB.lrx") != std::vector<std::string> { Zeit };
            },
            {}, { Overwrite } },
        FolderCase { "DeletedSelection",
            [](FakeProgram &program, const std::filesystem::path &folder) {
                program.dialogs->answers << true;
                CatalogueFile::write(folder / "LesapDB.lrx", { Zeit });
            },
            [](Session &run) {
                run.form().SpeedButton12->click();
                markPendingMove(run);
                run.windows.Form2().SpeedButton4->click();
            },
            [](const std::filesystem::path &folder) { return !CatalogueFile::exists(folder / "LesapDB.lrx"); }, {},
            { DeleteQuestion }, false },
        // The flag that cannot be written leaves the question open until the box is unticked.
        FolderCase { "ExitQuestionTicked", noPreparation, exitAfterShowing,
            [](const std::filesystem::path &folder) { return fileText(folder / "Lesar.lr1") == "X"; }, {}, {}, true,
            { QStringLiteral("ticked: open"), QStringLiteral("unticked: closed") } }),
    [](const testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.name); });

} // namespace
