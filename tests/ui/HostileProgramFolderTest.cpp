// The commands that write into the program folder, run once in a writable folder and once in a read-only
// one: writable, each writes what it should (so the read-only run reaches the same writing step); read-only,
// each ends as the program's error handling intends, tells no success, and every file and folder stays
// exactly as it was.

#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "browsing/widgets/Navigation.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/widgets/TForm2.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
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
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace {

const std::string Zeit = catalogueLine("Deutschland", "Hamburg", "Die Zeit", "https://www.zeit.de/");
const std::string Nzz = catalogueLine("Schweiz", "Z\xfcrich", "NZZ", "https://nzz.example/");
const QString Saved = QStringLiteral("Neue persönliche Zeitungsdatei erzeugt...");
const QString Overwrite = QStringLiteral("Alte - schon vorhandene - persönliche Datei überschreiben?");
const QString DeleteQuestion = QStringLiteral("Ihre persönliche Zeitungsauswahl löschen?!");

std::string bytesOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every entry below the folder: its kind, mode and, for a file, its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path &folder)
{
    std::map<std::string, std::string> entries;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto mode = static_cast<unsigned>(entry.symlink_status().permissions());
        std::string state = std::to_string(mode) + (entry.is_directory() ? " folder" : " file ");
        if (entry.is_regular_file())
            state += bytesOf(entry.path());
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
    std::function<void(FakeProgram &)> prepare;
    std::function<void(Session &)> action;
    // What a writable folder holds afterwards: the proof that the action writes at all.
    std::function<bool(const FakeProgram &)> wroteWhenWritable;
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

// The program folder with a catalogue of two newspapers and what the case adds.
void prepareFolder(FakeProgram &program, const FolderCase &c)
{
    CatalogueFile::write(program.file("LesarDB.lrx"), { Zeit, Nzz });
    c.prepare(program);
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

bool storeFolderMade(const FakeProgram &program)
{
    return std::filesystem::is_directory(program.file("offline") / "Land-Nord-Tagesblatt");
}

class WritingCommands : public testing::TestWithParam<FolderCase> {
protected:
    void SetUp() override { startDirectory_ = std::filesystem::current_path(); }
    void TearDown() override { std::filesystem::current_path(startDirectory_); }
    std::filesystem::path startDirectory_;
};

TEST_P(WritingCommands, WritableTheCommandWrites)
{
    const FolderCase &c = GetParam();
    FakeProgram program;
    prepareFolder(program, c);
    ProgramWindows windows(program.platform());
    windows.Form1().show();
    Session run { program, windows };

    c.action(run);

    EXPECT_TRUE(c.wroteWhenWritable(program));
    EXPECT_FALSE(pendingMoveCleared(run));
    EXPECT_TRUE(run.exitAnswers.isEmpty() || run.exitAnswers == QStringList { QStringLiteral("ticked: closed") });
}

TEST_P(WritingCommands, ReadOnlyTheCommandEndsAndEveryFileStays)
{
    const FolderCase &c = GetParam();
    FakeProgram program;
    prepareFolder(program, c);
    const auto before = snapshot(program.directory());
    std::optional<ProgramWindows> windows;
    windows.emplace(program.platform());
    windows->Form1().show();
    Session run { program, *windows };
    bool errorHandled = false;
    {
        const ReadOnlyFolder readOnly(program.directory());
        ASSERT_TRUE(readOnly.holds()) << "the folder is still writable";

        c.action(run);
        errorHandled = pendingMoveCleared(run);
        windows.reset();
    }

    EXPECT_EQ(snapshot(program.directory()), before);
    EXPECT_FALSE(c.wroteWhenWritable(program));
    EXPECT_EQ(errorHandled, c.errorReachesHandler);
    EXPECT_EQ(program.dialogs->messages, c.readOnlyMessages);
    EXPECT_EQ(program.dialogs->questions, c.questions);
    EXPECT_TRUE(program.keystrokes->calls.isEmpty());
    EXPECT_EQ(run.exitAnswers, c.readOnlyExitAnswers);
}

const auto noPreparation = [](FakeProgram &) {};

INSTANTIATE_TEST_SUITE_P(Commands, WritingCommands,
    testing::Values(FolderCase { "DownloadWithoutAStore", noPreparation, download, storeFolderMade, {}, {} },
        FolderCase { "DownloadIntoAStoreWithPages",
            [](FakeProgram &program) {
                std::filesystem::create_directories(program.file("offline") / "Alt");
                std::ofstream(program.file("offline") / "Alt" / "seite.htm") << "<html>alt</html>";
            },
            download, storeFolderMade, {}, {} },
        FolderCase { "FirstSelection", noPreparation, saveSelection,
            [](const FakeProgram &program) { return CatalogueFile::exists(program.file("LesapDB.lrx")); }, {}, {} },
        FolderCase { "OverwrittenSelection",
            [](FakeProgram &program) {
                program.dialogs->answers << true;
                CatalogueFile::write(program.file("LesapDB.lrx"), { Zeit });
            },
            saveSelection,
            [](const FakeProgram &program) {
                return CatalogueFile::read(program.file("LesapDB.lrx")) != std::vector<std::string> { Zeit };
            },
            {}, { Overwrite } },
        FolderCase { "DeletedSelection",
            [](FakeProgram &program) {
                program.dialogs->answers << true;
                CatalogueFile::write(program.file("LesapDB.lrx"), { Zeit });
            },
            [](Session &run) {
                run.form().SpeedButton12->click();
                markPendingMove(run);
                run.windows.Form2().SpeedButton4->click();
            },
            [](const FakeProgram &program) { return !CatalogueFile::exists(program.file("LesapDB.lrx")); }, {},
            { DeleteQuestion }, false },
        // The flag that cannot be written leaves the question open until the box is unticked.
        FolderCase { "ExitQuestionTicked", noPreparation, exitAfterShowing,
            [](const FakeProgram &program) { return bytesOf(program.file("Lesar.lr1")) == "X"; }, {}, {}, true,
            { QStringLiteral("ticked: open"), QStringLiteral("unticked: closed") } }),
    [](const testing::TestParamInfo<FolderCase> &info) { return std::string(info.param.name); });

} // namespace
