// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program with the fake platform: the exit question and when it is asked, its answers, the flag
// file, the hang-up command, and the three ways of ending that ask at most once.

#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "fakes/FakePlatform.h"
#include "fakes/FileText.h"
#include "platform/InOutError.h"
#include "program/ExitFlagFile.h"
#include "roles/Session.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>

namespace {

const QString Dialled = QStringLiteral("InternetAutodial 1 window");
const QString HungUp = QStringLiteral("InternetAutodialHangup 0");

struct Answer {
    bool tick;
    const char *button;
};

// Answers the exit question by script whenever it is shown, and writes down what it saw: whether the
// question was modal, and after each answer whether it stayed open.
class QuestionAnswerer : public QObject {
public:
    QuestionAnswerer(TForm7 &question, std::vector<Answer> answers)
        : question_(question)
        , answers_(std::move(answers))
    {
        question_.installEventFilter(this);
    }

    int shown = 0;
    QStringList log;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &question_ && event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, this, [this] { answer(); });
        }
        return false;
    }

private:
    void answer()
    {
        if (QApplication::activeModalWidget() != &question_)
            log << QStringLiteral("not modal");
        while (question_.isVisible() && next_ < answers_.size()) {
            const Answer &a = answers_[next_++];
            question_.CheckBox1->setChecked(a.tick);
            question_.findChild<QPushButton *>(QString::fromLatin1(a.button))->click();
            log << QStringLiteral("%1 %2: %3")
                       .arg(a.tick ? "ticked" : "unticked", a.button, question_.isVisible() ? "open" : "closed");
        }
        if (question_.isVisible()) { // never leave a test hanging in the modal loop
            log << QStringLiteral("left unanswered");
            question_.done(0);
        }
    }

    TForm7 &question_;
    std::vector<Answer> answers_;
    std::size_t next_ = 0;
};

class ProgramDriver {
public:
    explicit ProgramDriver(FakeProgram &program)
        : program_(program)
        , windows(program.platform())
    {
        form().show();
    }

    TForm1 &form() const { return windows.Form1(); }

    void step(const std::string &name)
    {
        if (name == "show") {
            form().Edit1->setText(QStringLiteral("http://a.example/"));
            click("SpeedButton3");
        } else if (name == "offline page") {
            program_.browser->setOffline(true);
            program_.browser->playLoad(QStringLiteral("file:///offline/a.htm"));
        } else
            click(name.c_str());
    }

    void click(const char *control)
    {
        const QString name = QString::fromLatin1(control);
        if (auto *button = form().findChild<QToolButton *>(name)) {
            ASSERT_TRUE(button->isEnabled()) << control;
            button->click();
        } else if (auto *action = form().findChild<QAction *>(name)) {
            ASSERT_TRUE(action->isEnabled()) << control;
            action->trigger();
        } else
            FAIL() << "no control " << control;
    }

private:
    FakeProgram &program_;

public:
    ProgramWindows windows;
};

TEST(Exit, AsksOnlyWhileAConnectionTheProgramAskedForMayBeUp)
{
    struct Case {
        const char *name;
        std::vector<std::string> before;
        std::vector<Answer> answers;
        bool asked;
        QStringList dialUpCalls;
        std::optional<std::string> flagFile; // present before the run when it has a content here
        std::optional<std::string> flagAfter;
    };
    const Case cases[] = {
        { "exit right after start", {}, {}, false, {}, {}, {} },
        { "show, then no with the box unticked", { "show" }, { { false, "Button2" } }, true, { Dialled }, {}, {} },
        { "show, then no with the box ticked", { "show" }, { { true, "Button2" } }, true, { Dialled }, {}, "X" },
        { "show, then yes", { "show" }, { { false, "Button1" } }, true, { Dialled, HungUp }, {}, {} },
        { "show, then yes with the box ticked", { "show" }, { { true, "Button1" } }, true, { Dialled, HungUp }, {},
            "X" },
        { "show, hang-up by the tool button", { "show", "SpeedButton15" }, {}, false, { Dialled, HungUp }, {}, {} },
        { "show, hang-up by the menu item", { "show", "Onlineverbindungtrennen1" }, {}, false, { Dialled, HungUp }, {},
            {} },
        { "show, restart", { "show", "SpeedButton5" }, {}, false, { Dialled }, {}, {} },
        { "show, restart by the menu item", { "show", "Neustart1" }, {}, false, { Dialled }, {}, {} },
        { "show, then an offline page completes", { "show", "offline page" }, {}, false, { Dialled, HungUp }, {}, {} },
        { "show, a show again after a hang-up", { "show", "SpeedButton15", "show" }, { { false, "Button2" } }, true,
            { Dialled, HungUp, Dialled }, {}, {} },
        { "show with the flag file present", { "show" }, {}, false, { Dialled }, "old", "old" },
        { "show with an empty flag file present", { "show" }, {}, false, { Dialled }, "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram program;
        if (c.flagFile)
            program.writeFile("Lesar.lr1", *c.flagFile);
        ProgramDriver d(program);
        QuestionAnswerer answerer(d.windows.Form7(), c.answers);
        for (const std::string &step : c.before)
            d.step(step);

        d.click("SpeedButton10");

        EXPECT_EQ(answerer.shown, c.asked ? 1 : 0);
        EXPECT_FALSE(answerer.log.contains(QStringLiteral("not modal"))) << answerer.log.join(u';').toStdString();
        EXPECT_FALSE(answerer.log.contains(QStringLiteral("left unanswered")));
        EXPECT_FALSE(d.windows.Form7().isVisible());
        EXPECT_TRUE(program.quitRequest->requested());
        EXPECT_EQ(program.dialUp->calls, c.dialUpCalls);
        EXPECT_EQ(fileContent(program.file("Lesar.lr1")), c.flagAfter);
    }
}

TEST(Exit, EveryWayOfEndingAsksOnceAndOnlyTheCloseButtonClosesTheWindowFirst)
{
    struct Case {
        const char *way;
        bool windowClosedByExit;
    };
    const Case cases[] = { { "SpeedButton10", false }, { "Ende1", false }, { "close button", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.way);
        FakeProgram program;
        ProgramDriver d(program);
        QuestionAnswerer answerer(d.windows.Form7(), { { false, "Button2" }, { false, "Button2" } });
        d.step("show");

        if (std::string(c.way) == "close button")
            d.form().close();
        else
            d.click(c.way);
        EXPECT_EQ(answerer.shown, 1);
        EXPECT_TRUE(program.quitRequest->requested());
        EXPECT_EQ(d.form().isVisible(), !c.windowClosedByExit);

        // The window closing as the run ends, or a further exit command, asks nothing again.
        d.click("SpeedButton10");
        d.click("Ende1");
        d.form().close();
        EXPECT_EQ(answerer.shown, 1);
    }
}

TEST(Exit, FlagFileThatCannotBeWrittenLeavesTheQuestionOpenUntilTheBoxIsUnticked)
{
    FakeProgram program;
    // A directory in the flag file's place makes the write fail as a read-only folder would, also for root.
    std::filesystem::create_directory(program.file("Lesar.lr1"));
    ProgramDriver d(program);
    QuestionAnswerer answerer(d.windows.Form7(), { { true, "Button1" }, { true, "Button2" }, { false, "Button2" } });
    d.step("show");

    d.click("SpeedButton10");

    EXPECT_EQ(answerer.shown, 1);
    EXPECT_EQ(answerer.log,
        (QStringList { QStringLiteral("ticked Button1: open"), QStringLiteral("ticked Button2: open"),
            QStringLiteral("unticked Button2: closed") }));
    // The yes answer hung up before its write failed; the program ends once the question is closed.
    EXPECT_EQ(program.dialUp->calls, (QStringList { Dialled, HungUp }));
    EXPECT_TRUE(program.quitRequest->requested());
    EXPECT_TRUE(std::filesystem::is_directory(program.file("Lesar.lr1")));
}

TEST(Exit, NextRunAsksAgainUnlessTheBoxWasTicked)
{
    for (const bool ticked : { false, true }) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        FakeProgram program;
        int shownInSecondRun = -1;
        for (int run = 0; run < 2; ++run) {
            ProgramDriver d(program);
            QuestionAnswerer answerer(d.windows.Form7(), { { ticked, "Button2" } });
            d.step("show");
            d.click("Ende1");
            shownInSecondRun = answerer.shown;
        }
        EXPECT_EQ(shownInSecondRun, ticked ? 0 : 1);
    }
}

TEST(Exit, HangUpCommandClearsTheFlagAndAsksTheSystemEveryTime)
{
    FakeProgram program;
    ProgramDriver d(program);
    d.click("SpeedButton15");
    d.click("Onlineverbindungtrennen1");
    EXPECT_EQ(program.dialUp->calls, (QStringList { HungUp, HungUp }));
    EXPECT_FALSE(program.quitRequest->requested());
    d.step("show");
    EXPECT_TRUE(d.form().session().connectionOpened());
    d.click("Onlineverbindungtrennen1");
    EXPECT_FALSE(d.form().session().connectionOpened());
}

TEST(Exit, QuestionLooksAsDesignedAndOnlyAnAnswerClosesIt)
{
    FakeProgram program;
    ProgramDriver d(program);
    TForm7 &question = d.windows.Form7();

    EXPECT_EQ(question.windowTitle(), QStringLiteral("Lesarium - Internetverbindung trennen"));
    EXPECT_EQ(question.size(), QSize(689, 112));
    EXPECT_FALSE(question.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_EQ(question.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(question.Label1->text(), QStringLiteral("Möchten Sie auch die aktuelle Internet-Verbindung trennen ?"));
    EXPECT_EQ(question.Label2->text(), QStringLiteral("... sinnvoll bei Einsatz einer DFÜ-Verbindung!"));
    EXPECT_TRUE(question.Label1->font().bold() && question.Label2->font().bold());
    EXPECT_EQ(question.CheckBox1->text(), QStringLiteral("Dieses Fenster nicht mehr zeigen... "));
    EXPECT_EQ(question.CheckBox1->toolTip(),
        QStringLiteral("Hier eine Markierung und dieses Fenster erscheint nicht mehr..."));
    EXPECT_EQ(question.CheckBox1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(question.CheckBox1->isChecked());
    struct ButtonDesign {
        QPushButton *button;
        const char *caption;
        const char *hint;
    };
    for (const ButtonDesign &b : {
             ButtonDesign {
                 question.Button1, "&J a", "Die Internetverbindung wird getrennt und die Lesarium beendet..." },
             ButtonDesign { question.Button2, "&N e i n",
                 "Die Internetverbindung bleibt bestehen und die Lesarium wird beendet..." },
         }) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
        EXPECT_FALSE(b.button->accessibleName().isEmpty());
        EXPECT_EQ(b.button->font().family(), QStringLiteral("Verdana"));
        EXPECT_TRUE(b.button->font().bold());
        EXPECT_FALSE(b.button->isDefault() || b.button->autoDefault());
    }

    question.show();
    QTest::keyClick(&question, Qt::Key_Escape);
    EXPECT_TRUE(question.isVisible());
    question.close();
    EXPECT_TRUE(question.isVisible());
    QTest::keyClick(&question, Qt::Key_Return);
    EXPECT_TRUE(question.isVisible());
    question.Button2->click();
    EXPECT_FALSE(question.isVisible());
    EXPECT_TRUE(program.dialUp->calls.isEmpty());
}

} // namespace

namespace {

// Lets no write of the process make a file larger than `bytes` while it lives: a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { bytes, saved_.rlim_max };
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved_ {};
    void (*signal_)(int) = nullptr;
};

} // namespace

// A write that fails half way, after the file was opened, must not have emptied a file of that name: the new
// content goes to a file of its own first.
TEST(ExitFlagFile, WriteThatFailsHalfWayKeepsTheFileOfThatName)
{
    FakeProgram program;
    program.writeFile("Lesar.lr1", "vom Benutzer");
    {
        const FileSizeLimit full(0);
        EXPECT_THROW(ExitFlagFile::write(UserFiles(program.directory())), InOutError);
    }
    EXPECT_EQ(fileContent(program.file("Lesar.lr1")), std::optional<std::string>("vom Benutzer"));
    EXPECT_FALSE(std::filesystem::exists(program.file("Lesar.lr1.tmp")));

    ExitFlagFile::write(UserFiles(program.directory()));
    EXPECT_EQ(fileContent(program.file("Lesar.lr1")), std::optional<std::string>("X"));
}
