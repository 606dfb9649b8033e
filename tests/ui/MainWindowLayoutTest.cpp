// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it is laid out: menus with their items in order, tool buttons in their groups with
// their hints, the separators, and the controls around the browser.

#include "app/MainLayout.h"
#include "app/Pictures.h"
#include "app/ProgramWindows.h"
#include "app/Splitter.h"
#include "app/TAboutBox.h"
#include "app/TForm1.h"
#include "app/TForm7.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/widgets/TForm2.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "tools/widgets/ArchiveWindow.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"
#include "tools/widgets/TForm8.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QStringList captions(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

TEST(MainWindowLayout, MenusHoldTheirItemsInOrder)
{
    FakeProgram program;
    TForm1 form(program.platform());

    const QList<QAction *> menus = form.MainMenu1->actions();
    EXPECT_EQ(captions(menus), (QStringList { "&Datei", "&Bearbeiten", "&Anzeige", "E&xtras", "&Hilfe" }));
    const QList<QStringList> items = {
        { "&Anzeige der Seite", "&Neustart", "&Offlineseiten lesen", "&Archiv...", "&Titelseiten der Auswahl speichern",
            "-", "&E n d e" },
        { "Seite &downloaden", "Seite d&rucken", "Seite &kopieren", "&Suchen auf der Seite",
            "S&uchen in Downloadseiten" },
        { "Anzeige der &Seite", "&Zurück (1 Seite)", "&Vor (1 Seite)", "&Abbruch der Anzeige", "Neu &laden", "-",
            "V&ergrößern", "Ver&kleinern", "&Originalgröße" },
        { "Alle &Links der Seite", "Alle &Emailadressen der Seite", "&Zeitungsauswahl", "Onlineverbindung &trennen" },
        { "&Hilfe", "&Zum Programm..." },
    };
    ASSERT_EQ(menus.size(), items.size());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(captions(menus[i]->menu()->actions()), items[i]);
        for (const QAction *item : menus[i]->menu()->actions())
            EXPECT_TRUE(item->isSeparator() || !item->icon().isNull()) << item->text().toStdString();
    }
}

TEST(MainWindowLayout, ToolButtonsStandInTheirGroupsWithTheirHints)
{
    FakeProgram program;
    TForm1 form(program.platform());
    form.show();

    const struct {
        const char *name;
        const char *hint;
    } buttons[] = {
        { "SpeedButton3", "Anzeigen der ausgewählten Zeitung" },
        { "SpeedButton1", "eine Seite zurück" },
        { "SpeedButton4", "eine Seite vor" },
        { "SpeedButton7", "Abbrechen des Anzeigevorgangs" },
        { "SpeedButton2", "neu laden" },
        { "SpeedButton5", "Neustart" },
        { "SpeedButton8", "Die Offline-Seiten lesen..." },
        { "SpeedButton6", "Angezeigte Seite auf den PC herunterladen" },
        { "SpeedButton18", "angezeigte Webseite in die Zwischenablage kopieren..." },
        { "SpeedButton11", "Drucken der aktuell angezeigten Seite" },
        { "SpeedButton13", "Alle Links der aktuell angezeigten Seite anlisten..." },
        { "SpeedButton14", "Alle Emailadressen der aktuell angezeigten Seite anlisten..." },
        { "SpeedButton16", "Die aktuell angezeigte Seite durchsuchen..." },
        { "SpeedButton17", "In den Download-Seiten suchen..." },
        { "SpeedButton12", "Zur Zeitungsauswahlliste..." },
        { "SpeedButton15", "Wenn vorhanden, wird die Online-Verbindung getrennt..." },
        { "SpeedButton9", "Hilfe zum Programm..." },
        { "SpeedButton10", "Sofortige Programmbeendigung" },
    };
    QList<int> separators;
    for (const char *name : { "Panel3", "Panel4", "Panel5", "Panel6", "Panel7" }) {
        const auto *separator = form.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(separator, nullptr) << name;
        separators << separator->x();
        EXPECT_EQ(separator->size(), QSize(4, 31)) << name;
        EXPECT_EQ(separator->y(), 5) << name;
    }
    EXPECT_EQ(separators, (QList<int> { 248, 504, 594, 642, 690 }));

    const int groupEnds[] = { 6, 12, 14, 15, 16, 18 }; // buttons before each separator, and all of them
    int group = 0;
    int previousRight = 0;
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(buttons[i].name);
        const auto *button = form.findChild<QToolButton *>(QString::fromLatin1(buttons[i].name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(buttons[i].hint));
        EXPECT_EQ(button->size(), QSize(40, 31));
        EXPECT_TRUE(button->autoRaise());
        EXPECT_GE(button->x(), previousRight);
        if (i == groupEnds[group])
            ++group;
        // Each group stands left of its separator, the next one right of it.
        if (group < 5) {
            EXPECT_LE(button->x() + button->width(), separators[group]);
        }
        if (group > 0) {
            EXPECT_GE(button->x(), separators[group - 1] + 4);
        }
        previousRight = button->x() + button->width();
    }
}

TEST(MainWindowLayout, ControlsSurroundTheBrowser)
{
    FakeProgram program;
    TForm1 form(program.platform());
    form.show();

    EXPECT_EQ(form.size(), QSize(800, 600));
    EXPECT_EQ(form.Panel2->geometry().height(), 38);
    EXPECT_EQ(form.TreeView1->width(), 218);
    EXPECT_EQ(form.TreeView1->indentation(), 19);
    EXPECT_EQ(form.TreeView1->x(), 0);
    EXPECT_EQ(form.WebBrowser1View->x(), 218 + 4);
    EXPECT_EQ(form.WebBrowser1View->geometry().right(), form.Panel2->geometry().right());
    EXPECT_EQ(form.StatusBar1->height(), 19);
    EXPECT_EQ(form.Panel1->height(), 26);
    EXPECT_EQ(form.Panel1->geometry().bottom(), form.centralWidget()->height() - 1);
    EXPECT_EQ(form.StatusBar1->geometry().bottom() + 1, form.Panel1->y());
    EXPECT_EQ(form.TreeView1->geometry().bottom() + 1, form.StatusBar1->y());
    EXPECT_TRUE(form.Panel1->font().bold());
    EXPECT_FALSE(form.Edit1->isVisible());
}

// Asked to be far smaller, the window stops where the last tool button still stands whole; grown again, it
// gives the tree back the width it had.
TEST(MainWindowLayout, TheWindowShrinksNoFurtherThanAWholeToolBar)
{
    FakeProgram program;
    TForm1 form(program.platform());
    form.show();
    const int lastButtonEnd = form.SpeedButton10->geometry().right() + 1;

    form.resize(120, 90);

    // The layout pass has followed the window to its new width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.width() < 800 && form.Panel2->width() == form.width(); }));
    EXPECT_EQ(form.width(), lastButtonEnd + MainLayout::SplitterWidth);
    EXPECT_LE(form.SpeedButton10->geometry().right() + 1, form.Panel2->width());
    EXPECT_EQ(form.WebBrowser1View->geometry().right(), form.Panel2->geometry().right());
    EXPECT_GT(form.WebBrowser1View->height(), 0);
    EXPECT_GT(form.TreeView1->height(), 0);

    form.resize(800, 600);

    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Panel2->width() == 800; }));
    EXPECT_EQ(form.TreeView1->width(), 218);
    EXPECT_EQ(form.WebBrowser1View->geometry().right(), 799);
}

// The splitter dragged by the mouse moves the edge between tree and browser with the pointer, and stops where
// the browser keeps its least width; dragged back, the edge follows at once from where it stopped.
TEST(MainWindowLayout, TheSplitterDraggedMovesTheEdgeBetweenTreeAndBrowser)
{
    FakeProgram program;
    TForm1 form(program.platform());
    form.show();
    const auto drag = [&form](int dx) {
        const QPoint grip(2, form.Splitter1->height() / 2);
        QTest::mousePress(form.Splitter1, Qt::LeftButton, {}, grip);
        QTest::mouseMove(form.Splitter1, grip + QPoint(dx, 0));
        QTest::mouseRelease(form.Splitter1, Qt::LeftButton, {}, grip + QPoint(dx, 0));
    };
    const int width = form.centralWidget()->width();

    drag(100);
    EXPECT_EQ(form.TreeView1->width(), 318);
    EXPECT_EQ(form.Splitter1->x(), 318);
    EXPECT_EQ(form.WebBrowser1View->x(), 322);
    EXPECT_EQ(form.WebBrowser1View->geometry().right(), width - 1);

    drag(2000);
    EXPECT_EQ(form.WebBrowser1View->width(), MainLayout::MinimumPaneWidth);

    drag(-100);
    EXPECT_EQ(form.WebBrowser1View->width(), MainLayout::MinimumPaneWidth + 100);
}

TEST(MainWindowLayout, PathPanelShowsCatalogueTextAsItStands)
{
    FakeProgram program;
    CatalogueFile::write(program.file("LesarDB.lrx"),
        { catalogueLine("<b>Fettland</b>", "<i>Nord</i>", "<u>Blatt</u>", "https://t.example/") });
    TForm1 form(program.platform());
    form.show();
    form.TreeView1->setCurrentItem(form.TreeView1->topLevelItem(0));

    EXPECT_EQ(form.Panel1->text(), QStringLiteral("<b>Fettland</b>"));
    EXPECT_EQ(form.Panel1->textFormat(), Qt::PlainText);
}

TEST(MainWindowLayout, PicturesAreThereInTheirSizes)
{
    EXPECT_EQ(Pictures::titlePicture().size(), QSize(320, 150));
    for (int index : { 0, 1, 2 })
        EXPECT_FALSE(Pictures::treePicture(index).pixmap(16, 16).isNull()) << index;
}

// The controls of the window a user can reach that a screen reader could not speak: without an accessible
// name, or for a button also without a caption.
QStringList unnamedControls(QWidget &window)
{
    QStringList unnamed;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const bool reachable = qobject_cast<QAbstractButton *>(control) || qobject_cast<QAbstractItemView *>(control)
            || qobject_cast<QLineEdit *>(control);
        const auto *button = qobject_cast<QAbstractButton *>(control);
        const bool named = !control->accessibleName().isEmpty() || (button && !button->text().isEmpty());
        if (reachable && control->isVisibleTo(&window) && !named)
            unnamed << window.objectName() + u'.' + control->objectName();
    }
    return unnamed;
}

TEST(MainWindowLayout, EveryControlTheUserReachesHasASpokenName)
{
    FakeProgram program;
    const ProgramWindows windows(program.platform());
    windows.Form1().findChild<QAction *>(QStringLiteral("archive"))->trigger();
    QWidget *const all[] = { &windows.Form1(), &windows.Form2(), &windows.AboutBox(), &windows.Form6(),
        &windows.Form5(), &windows.Form7(), &windows.Form8(), windows.Form1().archiveWindow() };
    QStringList unnamed;
    for (QWidget *window : all)
        unnamed << unnamedControls(*window);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
}

} // namespace
