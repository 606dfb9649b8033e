// SPDX-License-Identifier: GPL-3.0-or-later
// The archive window through the real main window with the fake platform: the papers in the catalogue's order
// with their counts and newest days, the copies by day with their sizes, the month view, opening a copy as
// offline reading opens a file, the line of what was skipped, a store that vanishes while the window is open, and
// copies moved to the trash only after a question that names their count and size.

#include "tools/widgets/ArchiveWindow.h"

#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakeProgramWindow.h"
#include "fakes/FakeWebBrowser.h"
#include "platform/PathText.h"
#include "roles/Session.h"
#include "tools/ArchiveKeepRule.h"
#include "tools/widgets/ArchiveCleanup.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextCharFormat>
#include <QTreeWidget>

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The order here is the order the paper list must follow. A paper's folder in the store joins the
// three names with hyphens: Land, Nord, Abendblatt gives Land-Nord-Abendblatt.
const std::vector<std::string> Catalogue = {
    catalogueLine("Land", "Nord", "Abendblatt", "http://a.test/"),
    catalogueLine("Land", "Nord", "Morgenpost", "http://b.test/"),
    catalogueLine("Land", "Sued", "Bergbote", "http://c.test/"),
    catalogueLine("Ufer", "West", "Hafenbote", "http://d.test/"),
};
// The personal selection holds only the last paper: the archive still matches the others by the full catalogue.
const std::vector<std::string> Personal = { Catalogue.back() };

// A file of the given size, written at the given local time.
void writeCopy(const fs::path &file, std::size_t bytes, const QDateTime &written)
{
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement. That has to happen before
    // the time is set, as a later write would replace it with the present.
    std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
    const auto since = std::chrono::milliseconds(written.toMSecsSinceEpoch());
    // The file clock may count from another epoch than the system clock, so the time is converted,
    // not just cast.
    fs::last_write_time(
        file, std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(since)));
}

// Local time, so the hours expected in the lists do not depend on the time zone of the machine.
QDateTime at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// A row that does not exist gives an empty list instead of a crash, so the comparison fails with a
// readable message.
QStringList rowTexts(const QTreeWidget *list, int row)
{
    QStringList texts;
    const QTreeWidgetItem *item = list->topLevelItem(row);
    for (int column = 0; item && column < list->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}

QList<QStringList> allRows(const QTreeWidget *list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        rows << rowTexts(list, row);
    return rows;
}

// Provides a store of three papers with five copies, and the main window opened on it. Tests refer
// to rows by position: paper 0 is Abendblatt, 1 Hafenbote, 2 Fremder-Ordner; Abendblatt's copies
// are 0 the PDF, 1 the page of 14 March, 2 the page of 12 March.
class ArchiveWindowTest : public testing::Test, public FakeProgramWindow {
protected:
    void SetUp() override
    {
        // The files and the date are in place before the window opens, so that it starts with
        // them.
        CatalogueFile::write(program.file("LesarDB.lrx"), Catalogue);
        CatalogueFile::write(program.file("LesapDB.lrx"), Personal);
        // 2048 bytes show as 2,0 KB, and the 1500 of the next copy as 1,5 KB (1500 / 1024 = 1.46).
        writeCopy(paper("Land-Nord-Abendblatt") / "Abendblatt20240314.htm", 2048, at(2024, 3, 14, 7, 12));
        writeCopy(paper("Land-Nord-Abendblatt") / "ausgabe20240314.pdf", 1500, at(2024, 3, 14, 7, 20));
        writeCopy(paper("Land-Nord-Abendblatt") / "Abendblatt20240312.htm", 1000, at(2024, 3, 12, 6, 0));
        // The folder of a page's pictures is no copy of its own but counts towards the size of its
        // page: 1000 + 468 = 1468 bytes, shown as 1,4 KB.
        writeCopy(paper("Land-Nord-Abendblatt") / "Abendblatt20240312_files" / "logo.png", 468, at(2024, 3, 12, 6, 0));
        // The name says 1 March, the file was written ten minutes past midnight on 2 March: the
        // copy's day comes from its name, the time of saving from the file.
        writeCopy(paper("Ufer-West-Hafenbote") / "Hafenbote20240301.htm", 10, at(2024, 3, 2, 0, 10));
        // Matches no paper of the catalogue, so it is listed after the others and under its
        // folder's name.
        writeCopy(paper("Fremder-Ordner") / "x20240101.htm", 10, at(2024, 1, 1, 9, 30));
        fs::create_directories(paper("Land-Sued-Bergbote")); // no copy: not listed
        program.clock->date = QDate(2024, 3, 14);
        openWindow();
        // The session counts as connected, so that opening a copy has a connection to hang up.
        form->session().setConnectionOpened(true);
        // Drops whatever was said while the window opened; tests then see only the messages they
        // caused themselves.
        program.dialogs->messages.clear();
    }

public:
    fs::path store() const { return program.file("offline"); }
    fs::path paper(const char *folder) const { return store() / folder; }

    // Through the menu item, as the reader gives the command.
    ArchiveWindow &openArchive()
    {
        form->findChild<QAction *>(QStringLiteral("archive"))->trigger();
        EXPECT_NE(form->archiveWindow(), nullptr);
        return *form->archiveWindow();
    }

    void choosePaper(ArchiveWindow &window, int row)
    {
        window.PaperList->setCurrentItem(window.PaperList->topLevelItem(row));
    }

    // Gathers everything that would reach the web. "Navigate http" also covers https but no file
    // address, and the blank after "InternetAutodial" keeps "InternetAutodialHangup" out.
    QStringList webRequests() const
    {
        QStringList requests = browser->calls.filter(QStringLiteral("Navigate http"));
        requests << program.dialUp->calls.filter(QStringLiteral("InternetAutodial "));
        return requests;
    }
};

TEST_F(ArchiveWindowTest, ListsThePapersInTheFullCataloguesOrderAndTheChosenPapersCopiesNewestFirst)
{
    ArchiveWindow &window = openArchive();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Lesarium - Archiv"));
    EXPECT_TRUE(window.isVisible());
    // Bergbote is missing because its folder holds no copy. Abendblatt counts 3: two pages and a
    // PDF, without the picture folder.
    EXPECT_EQ(allRows(window.PaperList),
        (QList<QStringList> { { "Land / Nord / Abendblatt", "3", "14.03.2024" },
            { "Ufer / West / Hafenbote", "1", "01.03.2024" }, { "Fremder-Ordner", "1", "01.01.2024" } }));
    // The first paper is chosen; the sizes follow once counted, off the window's thread.
    EXPECT_EQ(allRows(window.CopyList),
        (QList<QStringList> { { "14.03.2024", "07:20", "…", "PDF" }, { "14.03.2024", "07:12", "…", "" },
            { "12.03.2024", "06:00", "…", "" } }));
    EXPECT_EQ(
        window.StoreLine->text(), QStringLiteral("3 Zeitungen, 5 Kopien – Platz auf der Platte wird ermittelt..."));

    // Waits for the sizes counted in the background; without it the checks below would depend on
    // timing.
    window.finishCounting();
    EXPECT_EQ(allRows(window.CopyList),
        (QList<QStringList> { { "14.03.2024", "07:20", "1,5 KB", "PDF" }, { "14.03.2024", "07:12", "2,0 KB", "" },
            { "12.03.2024", "06:00", "1,4 KB", "" } }));
    // Only the beginning is compared, as the space taken on the disk depends on the file system.
    EXPECT_TRUE(window.StoreLine->text().startsWith(QStringLiteral("3 Zeitungen, 5 Kopien – auf der Platte: ")))
        << window.StoreLine->text().toStdString();
    EXPECT_FALSE(window.SkippedLine->isVisible());

    // A copy saved after its day shows when it was saved.
    choosePaper(window, 1);
    window.finishCounting();
    EXPECT_EQ(allRows(window.CopyList), (QList<QStringList> { { "01.03.2024", "02.03.2024 00:10", "10 Byte", "" } }));
}

// One way of opening a copy from the archive window and the file it must lead to. The test below
// runs once for each.
struct OpenWay {
    const char *name;
    std::function<void(ArchiveWindow &)> act;
    const char *file; // the copy that opens
};

// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const OpenWay &way, std::ostream *out)
{
    *out << way.name;
}

class ArchiveOpening : public ArchiveWindowTest, public testing::WithParamInterface<OpenWay> { };

TEST_P(ArchiveOpening, OpensTheCopyOfflineFromDiskWithNoRequestToTheWeb)
{
    ArchiveWindow &window = openArchive();
    // The browser starts online, so being offline afterwards is the work of the opening. The calls
    // are cleared only after this, to leave its own record out.
    browser->setOffline(false);
    browser->calls.clear();
    // The focus starts elsewhere, so finding it in the browser view at the end proves that it
    // moved.
    form->TreeView1->setFocus();

    GetParam().act(window);

    EXPECT_TRUE(browser->Offline());
    EXPECT_FALSE(form->session().connectionOpened());
    EXPECT_EQ(program.dialUp->calls, QStringList { QStringLiteral("InternetAutodialHangup 0") });
    // Exactly one navigation, straight to the file. An additional one, even to a local page, would
    // fail here.
    EXPECT_EQ(browser->calls.filter(QStringLiteral("Navigate")),
        QStringList { QStringLiteral("Navigate ") + fileAddress(paper("Land-Nord-Abendblatt") / GetParam().file) });
    EXPECT_TRUE(webRequests().isEmpty()) << webRequests().join(u", ").toStdString();
    EXPECT_EQ(form->Panel1->text(), QStringLiteral("Land / Nord / Abendblatt"));
    // focusWidget() names the child that has the focus within this window, even while another
    // window is the active one.
    EXPECT_EQ(form->focusWidget(), form->WebBrowser1View);
    EXPECT_TRUE(program.dialogs->messages.isEmpty());
}

// Makes one row the current one, as a click would. For several rows at once there is
// chooseCopies().
void chooseCopy(ArchiveWindow &window, int row)
{
    window.CopyList->setCurrentItem(window.CopyList->topLevelItem(row));
}

// The result is in coordinates of the list's viewport, so a mouse event using it must be sent to
// viewport(), not to the list.
QPoint rowCentre(QTreeWidget *list, int row)
{
    return list->visualItemRect(list->topLevelItem(row)).center();
}

// Return and Enter are different keys to Qt, and both occur here. Enter on the paper opens the
// PDF, because 07:20 is later than 07:12 on the same day. Test names may hold only letters and
// digits, so the names have no blanks.
INSTANTIATE_TEST_SUITE_P(Ways, ArchiveOpening,
    testing::Values(OpenWay { "EnterOnACopy",
                        [](ArchiveWindow &w) {
                            chooseCopy(w, 2);
                            QTest::keyClick(w.CopyList, Qt::Key_Return);
                        },
                        "Abendblatt20240312.htm" },
        OpenWay { "DoubleClickOnACopy",
            [](ArchiveWindow &w) {
                chooseCopy(w, 1);
                QTest::mouseDClick(w.CopyList->viewport(), Qt::LeftButton, {}, rowCentre(w.CopyList, 1));
            },
            "Abendblatt20240314.htm" },
        OpenWay { "OpenButton",
            [](ArchiveWindow &w) {
                chooseCopy(w, 2);
                w.OpenButton->click();
            },
            "Abendblatt20240312.htm" },
        OpenWay { "EnterOnAPaperOpensItsNewest", [](ArchiveWindow &w) { QTest::keyClick(w.PaperList, Qt::Key_Enter); },
            "ausgabe20240314.pdf" },
        OpenWay { "DoubleClickOnADayOfTheMonthView",
            [](ArchiveWindow &w) { emit w.Calendar->activated(QDate(2024, 3, 12)); }, "Abendblatt20240312.htm" }),
    [](const testing::TestParamInfo<OpenWay> &info) { return std::string(info.param.name); });

// A folder name that is no valid UTF-8 shows as far as text can carry it and opens by exactly its bytes.
TEST_F(ArchiveWindowTest, ACopyWhoseFolderNameIsNoUtf8OpensByItsExactBytes)
{
    // The folder matches no paper either and comes after Fremder-Ordner, which makes it row 3.
    const fs::path folder = store() / std::string("Zeitung-\xE4\xFF");
    writeCopy(folder / "Blatt20240310.htm", 10, at(2024, 3, 10, 8, 0));
    ArchiveWindow &window = openArchive();
    choosePaper(window, 3);
    ASSERT_EQ(window.PaperList->topLevelItem(3)->text(1), QStringLiteral("1"));
    EXPECT_TRUE(window.PaperList->topLevelItem(3)->text(0).startsWith(QStringLiteral("Zeitung-")));
    browser->calls.clear();

    window.OpenButton->click();

    const QStringList navigations = browser->calls.filter(QStringLiteral("Navigate"));
    ASSERT_EQ(navigations.size(), 1);
    // %E4%FF are the two bytes themselves. A path that had gone through text would show the
    // replacement character here, %EF%BF%BD. What stands before depends on where the store lies
    // and is not compared.
    EXPECT_TRUE(navigations.first().endsWith(QStringLiteral("/Zeitung-%E4%FF/Blatt20240310.htm")))
        << navigations.first().toStdString();
    fs::remove_all(folder); // Qt's own removal cannot name it
}

TEST_F(ArchiveWindowTest, TheMonthViewMarksTheChosenPapersDaysAndAClickChoosesThatDaysCopy)
{
    ArchiveWindow &window = openArchive();
    // A day with a copy is marked by bold type in the calendar's format for that date.
    const auto marked = [&](int month, int day) {
        return window.Calendar->dateTextFormat(QDate(2024, month, day)).fontWeight() == QFont::Bold;
    };
    EXPECT_TRUE(marked(3, 14));
    EXPECT_TRUE(marked(3, 12));
    EXPECT_FALSE(marked(3, 13));
    EXPECT_EQ(window.Calendar->selectedDate(), QDate(2024, 3, 14));

    // The signal is emitted directly, so the test needs no position of a day's cell on the screen.
    // 12 March belongs to row 2.
    emit window.Calendar->clicked(QDate(2024, 3, 12));
    EXPECT_EQ(window.CopyList->indexOfTopLevelItem(window.CopyList->currentItem()), 2);
    emit window.Calendar->clicked(QDate(2024, 3, 13)); // no copy that day: the choice stays
    EXPECT_EQ(window.CopyList->indexOfTopLevelItem(window.CopyList->currentItem()), 2);
    // The link works the other way too: choosing a copy moves the calendar to its day.
    chooseCopy(window, 0);
    EXPECT_EQ(window.Calendar->selectedDate(), QDate(2024, 3, 14));

    choosePaper(window, 1);
    // The marks of the paper chosen before must go, or the days of both papers would mix.
    EXPECT_FALSE(marked(3, 14));
    EXPECT_TRUE(marked(3, 1));
    EXPECT_EQ(window.Calendar->selectedDate(), QDate(2024, 3, 1));
    EXPECT_TRUE(browser->calls.filter(QStringLiteral("Navigate")).isEmpty()) << "a click only chooses";
}

TEST_F(ArchiveWindowTest, SaysWhatWasSkipped)
{
    // A picture folder without its page Alt20230101.htm: it belongs to no copy and is reported.
    fs::create_directories(paper("Land-Nord-Abendblatt") / "Alt20230101_files");
    // The name alone would pass for a copy of 13 March. A symbolic link is left out all the same,
    // so the paper still counts 3.
    fs::create_symlink("/etc/passwd", paper("Land-Nord-Abendblatt") / "Link20240313.htm");
    ArchiveWindow &window = openArchive();
    window.finishCounting();

    EXPECT_TRUE(window.SkippedLine->isVisible());
    const QString line = window.SkippedLine->text();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Übergangen (2): "))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("Alt20230101_files"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("Link20240313.htm"))) << line.toStdString();
    EXPECT_EQ(window.PaperList->topLevelItem(0)->text(1), QStringLiteral("3")) << "the link is no copy";
}

TEST_F(ArchiveWindowTest, AStoreThatVanishesWhileOpenGivesAnEmptyListWithAWord)
{
    ArchiveWindow &window = openArchive();
    fs::remove_all(store()); // while its size may still be counted
    window.RefreshButton->click();
    window.finishCounting();

    EXPECT_EQ(window.PaperList->topLevelItemCount(), 0);
    EXPECT_EQ(window.CopyList->topLevelItemCount(), 0);
    EXPECT_EQ(window.StoreLine->text(),
        QStringLiteral("Der Offline-Speicher ist nicht vorhanden: Es wurden noch keine Zeitungsseiten gespeichert, "
                       "oder sein Ordner wurde entfernt."));
    EXPECT_FALSE(window.SkippedLine->isVisible()) << window.SkippedLine->text().toStdString();
    EXPECT_FALSE(window.OpenButton->isEnabled());
    // With no row to open, the key must neither navigate nor raise a message.
    QTest::keyClick(window.CopyList, Qt::Key_Return);
    EXPECT_TRUE(browser->calls.filter(QStringLiteral("Navigate")).isEmpty());
    EXPECT_TRUE(program.dialogs->messages.isEmpty());

    // Once saved again, the command lists it.
    writeCopy(paper("Ufer-West-Hafenbote") / "Hafenbote20240315.htm", 10, at(2024, 3, 15, 8, 0));
    // The result is not needed: the command lists the store again in the same window, so the
    // reference from above still holds.
    openArchive();
    EXPECT_EQ(allRows(window.PaperList), (QList<QStringList> { { "Ufer / West / Hafenbote", "1", "15.03.2024" } }));
}

TEST_F(ArchiveWindowTest, ACopyGoneSinceTheListingIsNotOpenedAndTheListIsReadAgain)
{
    ArchiveWindow &window = openArchive();
    chooseCopy(window, 2);
    // Only the page goes, its picture folder stays. The list read again has 2 rows, so the folder
    // alone does not count as a copy.
    fs::remove(paper("Land-Nord-Abendblatt") / "Abendblatt20240312.htm");
    browser->calls.clear();

    window.OpenButton->click();

    EXPECT_TRUE(browser->calls.filter(QStringLiteral("Navigate")).isEmpty());
    EXPECT_TRUE(program.dialUp->calls.isEmpty()) << "nothing changes for a copy that is not there";
    ASSERT_EQ(program.dialogs->messages.size(), 1);
    EXPECT_TRUE(program.dialogs->messages.first().startsWith(QStringLiteral("Die Kopie ist nicht mehr")));
    // The message belongs to the archive window, where the reader gave the command, not to the
    // main window.
    EXPECT_EQ(program.dialogs->messageOwners.first(), &window);
    EXPECT_EQ(window.CopyList->topLevelItemCount(), 2);
}

TEST_F(ArchiveWindowTest, TheCommandListsTheStoreAgainAndKeepsTheChosenPaper)
{
    ArchiveWindow &window = openArchive();
    choosePaper(window, 1);
    window.close();
    writeCopy(paper("Ufer-West-Hafenbote") / "Hafenbote20240315.htm", 10, at(2024, 3, 15, 8, 0));
    // Qt delivers a shortcut only in the active window, so the main window is made active before
    // the keys are sent.
    QApplication::setActiveWindow(form.get());

    QTest::keyClick(form->WebBrowser1View, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(&window, form->archiveWindow()) << "one window for the run";
    EXPECT_EQ(rowTexts(window.PaperList, 1), (QStringList { "Ufer / West / Hafenbote", "2", "15.03.2024" }));
    // The chosen paper outlives both the closing of the window and the new listing.
    EXPECT_EQ(window.PaperList->indexOfTopLevelItem(window.PaperList->currentItem()), 1);
    EXPECT_EQ(rowTexts(window.CopyList, 0).first(), QStringLiteral("15.03.2024"));
}

fs::path abendblatt(const ArchiveWindowTest &test, const char *file)
{
    return test.paper("Land-Nord-Abendblatt") / file;
}

// Selects exactly these rows. The selection is cleared first because a copy may already be chosen
// when the window opens.
void chooseCopies(ArchiveWindow &window, std::initializer_list<int> rows)
{
    window.CopyList->clearSelection();
    for (int row : rows)
        window.CopyList->topLevelItem(row)->setSelected(true);
}

// One way of asking for the deletion, with the answer the reader gives to the question.
struct DeleteWay {
    const char *name;
    std::function<void(ArchiveWindow &)> press;
    bool yes;
};

void PrintTo(const DeleteWay &way, std::ostream *out)
{
    *out << way.name;
}

class ChosenCopiesDeleted : public ArchiveWindowTest, public testing::WithParamInterface<DeleteWay> { };

TEST_P(ChosenCopiesDeleted, OnlyAfterAQuestionNamingTheirCountAndSize)
{
    ArchiveWindow &window = openArchive();
    // The pages of 14 and 12 March: 2048 + 1468 = 3516 bytes, which the question names as 3,4 KB.
    // The sizes have not been waited for here, so the question must not rely on the list having
    // them.
    chooseCopies(window, { 1, 2 });
    program.dialogs->answers = { GetParam().yes };

    GetParam().press(window);

    EXPECT_EQ(program.dialogs->questions,
        QStringList { QStringLiteral("2 Kopien (3,4 KB) in den Papierkorb verschieben?\n\rJede Kopie geht mit dem "
                                     "Ordner ihrer Bilder.") });
    // In the order they go to the trash: each page, followed by its picture folder if it has one.
    // Three paths make up two copies.
    const std::vector<fs::path> going = { abendblatt(*this, "Abendblatt20240314.htm"),
        abendblatt(*this, "Abendblatt20240312.htm"), abendblatt(*this, "Abendblatt20240312_files") };
    // After a No the trash is not even asked, and files, list and outcome line stay as they were.
    if (!GetParam().yes) {
        EXPECT_TRUE(program.trash->asked.empty());
        for (const fs::path &path : going)
            EXPECT_TRUE(fs::exists(path)) << path;
        EXPECT_EQ(window.CopyList->topLevelItemCount(), 3);
        EXPECT_TRUE(window.OutcomeLine->text().isEmpty());
        return;
    }
    EXPECT_EQ(program.trash->asked, going);
    for (const fs::path &path : going)
        EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(abendblatt(*this, "ausgabe20240314.pdf")));
    // One of three copies is left. The newest day is still 14 March, as the PDF of that day was
    // not chosen.
    EXPECT_EQ(rowTexts(window.PaperList, 0), (QStringList { "Land / Nord / Abendblatt", "1", "14.03.2024" }));
    EXPECT_EQ(window.OutcomeLine->text(), QStringLiteral("2 Kopien in den Papierkorb verschoben."));
    EXPECT_TRUE(program.dialogs->messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ChosenCopiesDeleted,
    testing::Values(DeleteWay { "ButtonNo", [](ArchiveWindow &w) { w.DeleteButton->click(); }, false },
        DeleteWay { "ButtonYes", [](ArchiveWindow &w) { w.DeleteButton->click(); }, true },
        DeleteWay { "DeleteKeyYes", [](ArchiveWindow &w) { QTest::keyClick(w.CopyList, Qt::Key_Delete); }, true }),
    [](const testing::TestParamInfo<DeleteWay> &info) { return std::string(info.param.name); });

struct OlderCase {
    const char *name;
    std::vector<int> papers; // the rows chosen; none: all papers
    // Today counts as one of the kept days. With 2 on 14 March, the 14th and 13th stay and
    // everything before the 13th goes; with 3 the 12th stays too, and only copies of the 11th or
    // older would go.
    int keptDays;
    bool yes;
    QString question; // none: nothing that old
    std::vector<const char *> going; // below the store
};

void PrintTo(const OlderCase &c, std::ostream *out)
{
    *out << c.name;
}

class OlderCopiesDeleted : public ArchiveWindowTest, public testing::WithParamInterface<OlderCase> { };

// Today is 14 March 2024.
TEST_P(OlderCopiesDeleted, AfterTheyWereCountedAndTheReaderSaidYes)
{
    ArchiveWindow &window = openArchive();
    // Ends the count of sizes begun on opening, so that the later call waits for the count of the
    // older copies alone.
    window.finishCounting();
    const OlderCase &c = GetParam();
    // The first paper is chosen when the window opens and would otherwise be added to the rows of
    // the case.
    window.PaperList->clearSelection();
    for (int row : c.papers)
        window.PaperList->topLevelItem(row)->setSelected(true);
    (c.papers.empty() ? window.Cleanup->AllPapers : window.Cleanup->ChosenPapers)->setChecked(true);
    window.Cleanup->OlderDays->setValue(c.keptDays);
    program.dialogs->answers = { c.yes };

    window.Cleanup->DeleteOlderButton->click();
    // Counted off the window's thread: no question before the count is in.
    EXPECT_TRUE(program.dialogs->questions.isEmpty());
    // The button stays off while the count runs, so a second click cannot start another.
    EXPECT_FALSE(window.Cleanup->DeleteOlderButton->isEnabled());
    window.finishCounting();

    EXPECT_TRUE(window.Cleanup->DeleteOlderButton->isEnabled());
    // With nothing old enough there is nothing to ask: a message takes the place of the question,
    // and the prepared answer is not used.
    if (c.question.isEmpty()) {
        EXPECT_TRUE(program.dialogs->questions.isEmpty());
        EXPECT_EQ(
            program.dialogs->messages, QStringList { QStringLiteral("Keine Kopie ist vom 11.03.2024 oder älter.") });
    } else {
        EXPECT_EQ(program.dialogs->questions, QStringList { c.question });
    }
    std::vector<fs::path> going;
    for (const char *path : c.going)
        going.push_back(store() / path);
    // After a No the trash must not have been asked for anything. The order matters here as well:
    // paper by paper as listed, each page before its pictures.
    EXPECT_EQ(program.trash->asked, c.yes ? going : std::vector<fs::path> {});
    for (const fs::path &path : going)
        EXPECT_EQ(fs::exists(path), !c.yes) << path;
}

// The end shared by all questions; the cases that ask one all keep 2 days. Defined before the
// cases, as objects in one file are initialised in the order they stand.
const QString Kept = QStringLiteral("\n\rEs bleiben die Kopien der letzten 2 Tage. Jede Kopie geht mit dem Ordner "
                                    "ihrer Bilder.");

// The sizes add up from SetUp: 1468 bytes are 1,4 KB, two copies of 10 bytes are 20 Byte, and all
// three together 1488 bytes, rounded to 1,5 KB. NothingThatOld keeps 3 days, so the page of 12
// March is just young enough to stay.
INSTANTIATE_TEST_SUITE_P(Cases, OlderCopiesDeleted,
    testing::Values(
        OlderCase { "ChosenPaperNo", { 0 }, 2, false,
            QStringLiteral("1 Kopie der gewählten Zeitung vor dem 13.03.2024 (1,4 KB) in den Papierkorb verschieben?")
                + Kept,
            { "Land-Nord-Abendblatt/Abendblatt20240312.htm", "Land-Nord-Abendblatt/Abendblatt20240312_files" } },
        OlderCase { "ChosenPaperYes", { 0 }, 2, true,
            QStringLiteral("1 Kopie der gewählten Zeitung vor dem 13.03.2024 (1,4 KB) in den Papierkorb verschieben?")
                + Kept,
            { "Land-Nord-Abendblatt/Abendblatt20240312.htm", "Land-Nord-Abendblatt/Abendblatt20240312_files" } },
        OlderCase { "TwoChosenPapersYes", { 1, 2 }, 2, true,
            QStringLiteral("2 Kopien der 2 gewählten Zeitungen vor dem 13.03.2024 (20 Byte) in den Papierkorb "
                           "verschieben?")
                + Kept,
            { "Ufer-West-Hafenbote/Hafenbote20240301.htm", "Fremder-Ordner/x20240101.htm" } },
        OlderCase { "AllPapersYes", {}, 2, true,
            QStringLiteral("3 Kopien aller Zeitungen vor dem 13.03.2024 (1,5 KB) in den Papierkorb verschieben?")
                + Kept,
            { "Land-Nord-Abendblatt/Abendblatt20240312.htm", "Land-Nord-Abendblatt/Abendblatt20240312_files",
                "Ufer-West-Hafenbote/Hafenbote20240301.htm", "Fremder-Ordner/x20240101.htm" } },
        OlderCase { "NothingThatOld", { 0 }, 3, true, {}, {} }),
    [](const testing::TestParamInfo<OlderCase> &info) { return std::string(info.param.name); });

TEST_F(ArchiveWindowTest, WhatTheTrashRefusesStaysAndIsSaid)
{
    ArchiveWindow &window = openArchive();
    chooseCopies(window, { 2 });
    // Only the page is refused. The fake would take its picture folder, so finding the folder
    // afterwards shows that it was not sent.
    program.trash->refused = { abendblatt(*this, "Abendblatt20240312.htm") };
    program.dialogs->answers = { true };

    window.DeleteButton->click();

    ASSERT_EQ(program.dialogs->messages.size(), 1);
    EXPECT_TRUE(program.dialogs->messages.first().startsWith(QStringLiteral("1 Eintrag ging nicht in den Papierkorb")))
        << program.dialogs->messages.first().toStdString();
    EXPECT_TRUE(fs::exists(abendblatt(*this, "Abendblatt20240312_files"))) << "a page that stays keeps its files";
    EXPECT_EQ(window.CopyList->topLevelItemCount(), 3);
    // The outcome counts the copies that really went, not those chosen.
    EXPECT_EQ(window.OutcomeLine->text(), QStringLiteral("0 Kopien in den Papierkorb verschoben."));
}

// Tab goes through the controls as they stand: the lists, the month view and its buttons, the older copies and the
// rule, then the window's own buttons.
TEST_F(ArchiveWindowTest, TabGoesThroughTheControlsInTheirOrderOnScreen)
{
    ArchiveWindow &window = openArchive();
    ArchiveCleanup &cleanup = *window.Cleanup;
    const QList<QWidget *> expected
        = { window.PaperList, window.CopyList, window.OpenButton, window.DeleteButton, cleanup.DeleteOlderButton,
              cleanup.OlderDays, cleanup.KeepRule, cleanup.KeepDays, window.RefreshButton, window.CloseButton };
    QList<QWidget *> reached;
    QWidget *next = window.PaperList;
    // The focus chain is a ring through all widgets of the window, including those not listed
    // above. These are passed over, and the loop ends on returning to the paper list.
    do {
        if (expected.contains(next))
            reached << next;
        next = next->nextInFocusChain();
    } while (next != window.PaperList);
    EXPECT_EQ(reached, expected);
}

TEST_F(ArchiveWindowTest, TheKeepRuleIsStoredAndDeletesNothingByItself)
{
    ArchiveWindow &window = openArchive();
    ArchiveCleanup &cleanup = *window.Cleanup;
    EXPECT_FALSE(cleanup.KeepRule->isChecked()) << "off unless the reader sets it";

    // While the rule is off, a new number of days is not stored.
    cleanup.KeepDays->setValue(7);
    EXPECT_EQ(keptDays(*program.settings), std::nullopt);
    // Turning the rule on stores the number standing in the box; from then on each change is
    // stored at once.
    cleanup.KeepRule->setChecked(true);
    EXPECT_EQ(keptDays(*program.settings), 7);
    cleanup.KeepDays->setValue(2);
    EXPECT_EQ(keptDays(*program.settings), 2);
    // The spoken name must follow the number, since it contains it.
    EXPECT_EQ(cleanup.KeepRule->accessibleName(), QStringLiteral("nur die letzten 2 Tage behalten"));
    EXPECT_TRUE(program.trash->asked.empty());
    EXPECT_TRUE(program.dialogs->questions.isEmpty());

    // The command shows the rule as stored.
    setKeptDays(*program.settings, 5);
    openArchive();
    EXPECT_TRUE(cleanup.KeepRule->isChecked());
    EXPECT_EQ(cleanup.KeepDays->value(), 5);
    // Off is stored as no value at all, not as 0 days.
    cleanup.KeepRule->setChecked(false);
    EXPECT_EQ(keptDays(*program.settings), std::nullopt);
}

} // namespace
