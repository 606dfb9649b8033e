// SPDX-License-Identifier: GPL-3.0-or-later
// The selection editor in the program with the fake platform: what its commands write, what they ask and
// tell, and what the main window's tree shows afterwards.

#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/widgets/TForm2.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FailingStream.h"
#include "fakes/FakePlatform.h"
#include "fakes/FileText.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string Tagesspiegel = catalogueLine("Deutschland", "Berlin", "Der Tagesspiegel", "https://t.example/");
const std::string Zeit = catalogueLine("Deutschland", "Hamburg", "Die Zeit", "https://www.zeit.de/");
const std::string BildA = catalogueLine("Deutschland", "Hamburg", "Bild", "https://a.example/");
const std::string BildB = catalogueLine("Deutschland", "Hamburg", "Bild", "https://b.example/");
const std::string Standard = catalogueLine("\xd6sterreich", "Wien", "Der Standard", "https://s.example/");
const std::string Nzz = catalogueLine("Schweiz", "Z\xfcrich", "NZZ", "https://nzz.example/");
const std::string Lost = catalogueLine("Polen", "Warschau", "Neue Zeitung", "https://lost.example/");
const Lines Full = { Nzz, Zeit, BildB, Standard, Tagesspiegel, BildA };

const QString NothingTicked = QStringLiteral("Keine Zeitungen markiert - Speichern abgebrochen...");
const QString Overwrite = QStringLiteral("Alte - schon vorhandene - persönliche Datei überschreiben?");
const QString Saved = QStringLiteral("Neue persönliche Zeitungsdatei erzeugt...");
const QString DeleteQuestion = QStringLiteral("Ihre persönliche Zeitungsauswahl löschen?!");
const QString NoNewspaper = QStringLiteral("Keine Zeitung ausgewählt...");

enum class Do {
    Open,
    OpenFromMenu,
    Tick,
    Untick,
    Invert,
    Clear,
    Save,
    Delete,
    Close,
    FillDisk,
    WritePersonal,
    RemovePersonal
};

struct Step {
    Do what;
    std::string title = {}; // a title, "Bild#1" for the second item of that title
    std::optional<bool> answer = {}; // to the question the step asks
    Lines lines = {};
};

struct EditorCase {
    const char *name;
    std::optional<Lines> personal; // LesapDB.lrx before the program starts
    std::vector<Step> steps;
    std::optional<Lines> written; // LesapDB.lrx afterwards; none when it is gone or untouched
    bool untouched; // LesapDB.lrx afterwards byte for byte as before, or still missing
    Lines tree; // top-level nodes
    Lines ticked; // titles of the ticked items
    QStringList questions;
    QStringList messages;
    QString panel;
    bool deleteEnabled;
};

void PrintTo(const EditorCase &row, std::ostream *out)
{
    *out << row.name;
}

QString trimmed(const QString &text)
{
    return text.trimmed();
}

class SelectionEditorTest : public testing::Test {
protected:
    void start(const std::optional<Lines> &personal)
    {
        CatalogueFile::write(program.file("LesarDB.lrx"), Full);
        if (personal)
            CatalogueFile::write(program.file("LesapDB.lrx"), *personal);
        existedBefore = std::filesystem::exists(program.file("LesapDB.lrx"));
        before = fileText(program.file("LesapDB.lrx"));
        windows.emplace(program.platform());
        windows->Form1().show();
        // A chosen country in the path panel shows whether the catalogue was loaded again.
        windows->Form1().TreeView1->setCurrentItem(windows->Form1().TreeView1->topLevelItem(0));
    }

    TForm2 &form() const { return windows->Form2(); }
    QListWidget &list() const { return *form().CheckListBox1; }

    QString title(int row) const { return trimmed(list().item(row)->text().mid(45)); }

    QListWidgetItem *item(const std::string &name) const
    {
        const auto mark = name.find('#');
        const QString wanted = QString::fromStdString(name.substr(0, mark));
        int skip = mark == std::string::npos ? 0 : std::stoi(name.substr(mark + 1));
        for (int row = 0; row < list().count(); ++row) {
            if (title(row) == wanted && skip-- == 0)
                return list().item(row);
        }
        throw std::runtime_error("no item " + name);
    }

    void run(const Step &step)
    {
        if (step.answer)
            program.dialogs->answers << *step.answer;
        switch (step.what) {
        case Do::Open:
            windows->Form1().SpeedButton12->click();
            break;
        case Do::OpenFromMenu:
            windows->Form1().Zeitungsauswahl1->trigger();
            break;
        case Do::Tick:
        case Do::Untick:
            item(step.title)->setCheckState(step.what == Do::Tick ? Qt::Checked : Qt::Unchecked);
            break;
        case Do::Invert:
            form().SpeedButton2->click();
            break;
        case Do::Clear:
            form().SpeedButton3->click();
            break;
        case Do::Save:
            form().SpeedButton1->click();
            break;
        case Do::Delete:
            form().SpeedButton4->click();
            break;
        case Do::Close:
            form().SpeedButton6->click();
            break;
        case Do::FillDisk:
            form().selectionEditor().setStreamOpener(
                [](const std::filesystem::path &path) { return FailingStream::open(path, 100, false); });
            break;
        case Do::WritePersonal:
            CatalogueFile::write(program.file("LesapDB.lrx"), step.lines);
            break;
        case Do::RemovePersonal:
            std::filesystem::remove(program.file("LesapDB.lrx"));
            break;
        }
    }

    Lines tree() const
    {
        Lines nodes;
        const QTreeWidget *view = windows->Form1().TreeView1;
        for (int i = 0; i < view->topLevelItemCount(); ++i)
            nodes.push_back(trimmed(view->topLevelItem(i)->text(0)).toStdString());
        return nodes;
    }

    Lines ticked() const
    {
        Lines titles;
        for (int row = 0; row < list().count(); ++row) {
            if (list().item(row)->checkState() == Qt::Checked)
                titles.push_back(title(row).toStdString());
        }
        return titles;
    }

    FakeProgram program;
    std::optional<ProgramWindows> windows;
    bool existedBefore = false;
    std::string before;
};

class SelectionEditorCases : public SelectionEditorTest, public testing::WithParamInterface<EditorCase> { };

TEST_P(SelectionEditorCases, WritesAndReloads)
{
    const EditorCase &c = GetParam();
    start(c.personal);

    for (const Step &step : c.steps)
        run(step);

    const std::filesystem::path personal = program.file("LesapDB.lrx");
    if (c.untouched) {
        EXPECT_EQ(std::filesystem::exists(personal), existedBefore);
        EXPECT_EQ(fileText(personal), before);
    }
    if (c.written) {
        EXPECT_EQ(CatalogueFile::read(personal), *c.written);
    }
    if (!c.untouched && !c.written) {
        EXPECT_FALSE(std::filesystem::exists(personal));
    }
    EXPECT_FALSE(std::filesystem::exists(program.file("LesapDB.lrx.tmp")));
    EXPECT_EQ(tree(), c.tree);
    EXPECT_EQ(ticked(), c.ticked);
    EXPECT_EQ(program.dialogs->questions, c.questions);
    EXPECT_EQ(program.dialogs->messages, c.messages);
    EXPECT_EQ(windows->Form1().Panel1->text(), c.panel);
    EXPECT_EQ(form().SpeedButton4->isEnabled(), c.deleteEnabled);
}

const Step Open { Do::Open };
const Step Save { Do::Save };
Step tick(std::string title)
{
    return { Do::Tick, std::move(title) };
}
Step untick(std::string title)
{
    return { Do::Untick, std::move(title) };
}
Step answered(Do what, bool answer)
{
    return { what, {}, answer };
}

INSTANTIATE_TEST_SUITE_P(Uses, SelectionEditorCases,
    testing::Values(EditorCase { "NothingTickedWritesNothing", {}, { Open, Save }, {}, true,
                        { "Deutschland", "Österreich", "Schweiz" }, {}, {}, { NothingTicked }, "Deutschland", false },
        EditorCase { "NothingTickedKeepsThePersonalFile", Lines { Zeit }, { Open, untick("Die Zeit"), Save }, {}, true,
            { "Deutschland" }, {}, {}, { NothingTicked }, "Deutschland", true },
        EditorCase { "NoToOverwriteWritesNothing", Lines { Zeit }, { Open, tick("NZZ"), answered(Do::Save, false) }, {},
            true, { "Deutschland" }, { "Die Zeit", "NZZ" }, { Overwrite }, {}, "Deutschland", true },
        EditorCase { "FirstSelectionAsksNothing", {}, { Open, tick("NZZ"), tick("Der Tagesspiegel"), Save },
            Lines { Tagesspiegel, Nzz }, false, { "Deutschland", "Schweiz" }, { "Der Tagesspiegel", "NZZ" }, {},
            { Saved }, NoNewspaper, true },
        EditorCase { "AddingToTheActiveSelection", Lines { Zeit },
            { { Do::OpenFromMenu }, tick("NZZ"), answered(Do::Save, true) }, Lines { Zeit, Nzz }, false,
            { "Deutschland", "Schweiz" }, { "Die Zeit", "NZZ" }, { Overwrite }, { Saved }, NoNewspaper, true },
        EditorCase { "RemovingFromTheActiveSelection", Lines { Zeit, Nzz },
            { Open, untick("Die Zeit"), answered(Do::Save, true) }, Lines { Nzz }, false, { "Schweiz" }, { "NZZ" },
            { Overwrite }, { Saved }, NoNewspaper, true },
        EditorCase { "EqualKeysWriteTheFirstLineTwice", {}, { Open, tick("Bild#0"), tick("Bild#1"), Save },
            Lines { BildA, BildA }, false, { "Deutschland" }, { "Bild", "Bild" }, {}, { Saved }, NoNewspaper, true },
        EditorCase { "NewspaperMissingFromFullIsDropped", Lines { Lost, Zeit }, { Open, answered(Do::Save, true) },
            Lines { Zeit }, false, { "Deutschland" }, { "Die Zeit" }, { Overwrite }, { Saved }, NoNewspaper, true },
        EditorCase { "DeleteBringsBackTheFullCatalogue", Lines { Zeit }, { Open, answered(Do::Delete, true) }, {},
            false, { "Deutschland", "Österreich", "Schweiz" }, {}, { DeleteQuestion }, {}, NoNewspaper, false },
        // Another program removed the file while the editor was open: there is nothing to ask about.
        EditorCase { "DeletingAFileAlreadyGoneAsksNothing", Lines { Zeit },
            { Open, { Do::RemovePersonal }, { Do::Delete } }, {}, false, { "Deutschland" }, { "Die Zeit" }, {}, {},
            "Deutschland", true },
        EditorCase { "NoToDeleteKeepsTheFile", Lines { Zeit }, { Open, answered(Do::Delete, false) }, {}, true,
            { "Deutschland" }, { "Die Zeit" }, { DeleteQuestion }, {}, "Deutschland", true },
        EditorCase { "WrittenFileIsSortedByCountry", Lines { Tagesspiegel, Nzz, Zeit },
            { Open, answered(Do::Save, true) }, Lines { Tagesspiegel, Zeit, Nzz }, false, { "Deutschland", "Schweiz" },
            { "Der Tagesspiegel", "Die Zeit", "NZZ" }, { Overwrite }, { Saved }, NoNewspaper, true },
        EditorCase { "FullDiskKeepsTheOldFile", Lines { Zeit },
            { Open, tick("NZZ"), { Do::FillDisk }, answered(Do::Save, true) }, {}, true, { "Deutschland" },
            { "Die Zeit", "NZZ" }, { Overwrite }, {}, "Deutschland", true },
        EditorCase { "FullDiskLeavesNoFile", {}, { Open, tick("NZZ"), tick("Die Zeit"), { Do::FillDisk }, Save }, {},
            true, { "Deutschland", "Österreich", "Schweiz" }, { "Die Zeit", "NZZ" }, {}, {}, "Deutschland", false },
        EditorCase { "InvertFlipsEveryTick", {}, { Open, tick("NZZ"), { Do::Invert } }, {}, true,
            { "Deutschland", "Österreich", "Schweiz" },
            { "Der Tagesspiegel", "Bild", "Bild", "Die Zeit", "Der Standard" }, {}, {}, "Deutschland", false },
        EditorCase { "ClearUnticksAll", Lines { Zeit, Nzz }, { Open, { Do::Clear } }, {}, true,
            { "Deutschland", "Schweiz" }, {}, {}, {}, "Deutschland", true },
        EditorCase { "ReopeningDropsUnsavedTicks", {}, { Open, tick("NZZ"), { Do::Close }, Open }, {}, true,
            { "Deutschland", "Österreich", "Schweiz" }, {}, {}, {}, "Deutschland", false },
        // Showing the editor only ever disables the delete button.
        EditorCase { "ShowingNeverEnablesDelete", {},
            { Open, { Do::Close }, { Do::WritePersonal, {}, {}, { Zeit } }, Open }, Lines { Zeit }, false,
            { "Deutschland", "Österreich", "Schweiz" }, {}, {}, {}, "Deutschland", false },
        EditorCase { "SaveEnablesDeleteAgain", {},
            { Open, tick("NZZ"), Save, answered(Do::Delete, true), tick("Die Zeit"), Save }, Lines { Zeit }, false,
            { "Deutschland" }, { "Die Zeit" }, { DeleteQuestion }, { Saved, Saved }, NoNewspaper, true }),
    [](const testing::TestParamInfo<EditorCase> &info) { return std::string(info.param.name); });

TEST_F(SelectionEditorTest, ListsEveryNewspaperSortedWithItsPaddedFields)
{
    start({});
    run(Open);
    ASSERT_TRUE(form().isVisible());
    ASSERT_EQ(list().count(), 6);
    const Lines titles = { "Der Tagesspiegel", "Bild", "Bild", "Die Zeit", "Der Standard", "NZZ" };
    for (int row = 0; row < list().count(); ++row)
        EXPECT_EQ(title(row).toStdString(), titles[static_cast<std::size_t>(row)]);
    EXPECT_EQ(list().item(4)->text(),
        QStringLiteral("Österreich").leftJustified(15) + QStringLiteral("Wien").leftJustified(30)
            + QStringLiteral("Der Standard").leftJustified(30));
}

// The three columns line up only when every character is as wide as every other, umlauts included;
// the program's window font shows that the check can fail.
TEST_F(SelectionEditorTest, FieldsStandInThreeColumns)
{
    start({});
    run(Open);
    const auto columnsAlign = [this](const QFont &font) {
        const QFontMetrics metrics(font);
        for (int row = 1; row < list().count(); ++row) {
            for (int width : { 15, 45 }) {
                if (metrics.horizontalAdvance(list().item(row)->text().left(width))
                    != metrics.horizontalAdvance(list().item(0)->text().left(width)))
                    return false;
            }
        }
        return true;
    };
    EXPECT_FALSE(columnsAlign(windows->Form1().font()));
    EXPECT_TRUE(columnsAlign(list().font()));
    EXPECT_TRUE(QFontInfo(list().font()).fixedPitch());
    EXPECT_TRUE(list().font().bold());
    EXPECT_EQ(list().font().pixelSize(), 15);
    EXPECT_EQ(list().visualItemRect(list().item(0)).height(), 17);
}

TEST_F(SelectionEditorTest, WindowAndToolBar)
{
    start({});
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Lesarium 1.5 - Auswahl Ihrer bevorzugten Zeitungen..."));
    EXPECT_EQ(form().size(), QSize(708, 480));
    EXPECT_EQ(form().Panel1->height(), 41);
    const std::pair<QToolButton *, const char *> hints[] = {
        { form().SpeedButton1, "Aktuelle Markierungen speichern..." },
        { form().SpeedButton2, "Alle markieren / demarkieren ..." },
        { form().SpeedButton3, "Alle Demarkieren..." },
        { form().SpeedButton4, "Persönliche Datei löschen!" },
        { form().SpeedButton5, "Hilfetextanzeige..." },
        { form().SpeedButton6, "Schließen dieses Fensters!" },
    };
    for (const auto &[button, hint] : hints) {
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint));
        EXPECT_EQ(button->accessibleName(), QString::fromUtf8(hint));
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(list().toolTip(), QStringLiteral("Markieren Sie die gewünschten Zeitungen per Mausklick ..."));
    EXPECT_EQ(list().accessibleName(), list().toolTip());
    run(Open);
    // Four buttons at the left end, two at the right.
    EXPECT_LT(form().SpeedButton4->geometry().right(), form().width() / 2);
    EXPECT_GT(form().SpeedButton5->geometry().left(), form().width() / 2);
    EXPECT_LT(form().SpeedButton5->geometry().right(), form().SpeedButton6->geometry().left());
}

TEST_F(SelectionEditorTest, SpaceTicksTheCurrentItemForSaving)
{
    start({});
    run(Open);
    list().setCurrentItem(item("NZZ"));
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Space);
    run(Save);
    EXPECT_EQ(CatalogueFile::read(program.file("LesapDB.lrx")), Lines { Nzz });
}

TEST_F(SelectionEditorTest, HelpStartsTheSecondHelpProgramMaximised)
{
    start({});
    run(Open);
    form().SpeedButton5->click();
    EXPECT_EQ(program.shell->calls,
        QStringList {
            QStringLiteral("start %1 [] maximized").arg(QString::fromStdString(program.file("LRhlp2.exe").string())) });
}

TEST_F(SelectionEditorTest, CloseHidesTheWindow)
{
    start({});
    run(Open);
    run({ Do::Close });
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(windows->Form1().isVisible());
}

} // namespace
