// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue tree's marks of the papers with saved copies: a tick in the picture, the newest copy's day in
// the tool tip and for a screen reader, by the path each node shows; the tree's texts, order and behaviour as
// without marks. Through the main window: the store read after the window shows, a download and a save of the
// front pages marking their paper at once.

#include "tools/widgets/SavedMarks.h"

#include "app/TForm1.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "catalogue/widgets/SavedMarkPicture.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"
#include "fakes/TreePath.h"
#include "fakes/TreeRouting.h"
#include "roles/ChosenPaper.h"
#include "roles/CommandStates.h"
#include "roles/Messages.h"
#include "tools/widgets/ArchiveWindow.h"

#include <QAccessible>
#include <QAction>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <fstream>
#include <gtest/gtest.h>
#include <latch>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> Catalogue = {
    catalogueLine("Deutschland", "Berlin", "Der Tagesspiegel", "https://www.tagesspiegel.de/"),
    catalogueLine("Deutschland", "Berlin", "Berliner Zeitung", "https://www.berliner-zeitung.de/"),
    catalogueLine("Deutschland", "Sport", "Kicker", "https://www.kicker.de/"),
    catalogueLine("Schweiz", "Sport", "Blick Sport", "https://www.blick.ch/sport/"),
};

// The main window's parts the tree changes: only the path and the address are kept.
class QuietHost : public ChosenPaper, public CommandStates, public Messages {
public:
    QString pathText() const override { return path; }
    void setPathText(const QString &text) override { path = text; }
    void resetPathText() override { path.clear(); }
    QString address() const override { return addressText; }
    void setAddress(const QString &text) override { addressText = text; }
    void setCommandEnabled(MainCommand, bool) override { }
    void setCommandLook(MainCommand, bool, const QString &) override { }
    void inform(QWidget *, const QString &) override { }

    QString path;
    QString addressText;
};

QIcon picture(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// A catalogue tree routed as the main window routes it, opened after the first choice of node the view makes.
class Tree {
public:
    explicit Tree(const fs::path &programDirectory)
        : tree(&TreeView1, ListBox1, ListBox2, programDirectory, UserFiles(programDirectory), pictures,
            CatalogueTree::Roles { host, host, host })
    {
        routeAsTheMainWindow(TreeView1, tree);
        tree.LoadCatalogue();
        TreeView1.show();
        // The view chooses its first node once it is shown; that rebuilds the node's children.
        QCoreApplication::processEvents();
    }

    QTreeWidgetItem *open(const QStringList &path) { return openTreePath(TreeView1, path); }

    // Every node's text, open state and children, from the top.
    QStringList texts() const
    {
        QStringList out;
        const std::function<void(const QTreeWidgetItem *, const QString &)> walk
            = [&](const QTreeWidgetItem *parent, const QString &indent) {
                  for (int i = 0; i < parent->childCount(); ++i) {
                      const QTreeWidgetItem *item = parent->child(i);
                      out << indent + item->text(0) + (item->isExpanded() ? QStringLiteral(" [open]") : QString());
                      walk(item, indent + QStringLiteral("  "));
                  }
              };
        walk(TreeView1.invisibleRootItem(), QString());
        return out;
    }

    // The picture the node shows, as an index into the pictures, "+" behind it when it carries the tick.
    QString pictureOf(const QTreeWidgetItem *node) const
    {
        const QImage shown = imageOf(node->icon(0));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (shown == imageOf(pictures[i]))
                return QString::number(i);
            if (shown == imageOf(withSavedMark(pictures[i])))
                return QString::number(i) + u'+';
        }
        return QStringLiteral("-");
    }

    QTreeWidget TreeView1;
    LineList ListBox1;
    LineList ListBox2;
    QuietHost host;
    std::array<QIcon, 3> pictures { picture(Qt::blue), picture(Qt::darkGray), picture(Qt::white) };
    CatalogueTree tree;
};

// Each item of the tree as a screen reader gets it: "name=description".
QStringList accessibleItems(QTreeWidget &view)
{
    QCoreApplication::processEvents(); // the view lays out its rows
    QStringList items;
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(&view);
    for (int i = 0; tree && i < tree->childCount(); ++i) {
        QAccessibleInterface *item = tree->child(i);
        if (item && item->role() == QAccessible::TreeItem)
            items << item->text(QAccessible::Name) + u'=' + item->text(QAccessible::Description);
    }
    return items;
}

class SavedMarksTree : public testing::Test {
protected:
    SavedMarksTree() { CatalogueFile::write(programDirectory / "LesarDB.lrx", Catalogue); }

    // The newest saved day of each path given, none for the others.
    static CatalogueTree::SavedDay days(const QHash<QString, QDate> &byPath)
    {
        return [byPath](const QString &pathText) { return byPath.value(pathText); };
    }

    QTemporaryDir dir;
    fs::path programDirectory { dir.path().toStdString() + "/" };
};

const QString Tagesspiegel = QStringLiteral("Deutschland / Berlin / Der Tagesspiegel");

TEST_F(SavedMarksTree, APaperWithCopiesCarriesTheTickAndTheDayOfItsNewestCopy)
{
    Tree t(programDirectory);
    // A folder may carry a group's path too, when a page was saved with the group chosen.
    t.tree.markSaved(
        days({ { Tagesspiegel, QDate(2008, 3, 14) }, { QStringLiteral("Deutschland / Berlin"), QDate(2008, 3, 1) },
            { QStringLiteral("Deutschland"), QDate(2008, 3, 1) } }));
    QTreeWidgetItem *saved = t.open({ "Deutschland", "Berlin", "Der Tagesspiegel" });
    QTreeWidgetItem *other = t.open({ "Deutschland", "Berlin", "Berliner Zeitung" });
    ASSERT_TRUE(saved && other);

    EXPECT_EQ(t.pictureOf(saved), QStringLiteral("2+"));
    EXPECT_EQ(saved->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));
    EXPECT_EQ(saved->data(0, CatalogueTree::SavedDayRole).toDate(), QDate(2008, 3, 14));
    EXPECT_EQ(t.pictureOf(other), QStringLiteral("2"));
    EXPECT_TRUE(other->toolTip(0).isEmpty());
    EXPECT_FALSE(other->data(0, CatalogueTree::SavedDayRole).isValid());
    // Countries and groups are no papers, whatever their path would name.
    for (const QTreeWidgetItem *node : { saved->parent(), saved->parent()->parent() }) {
        EXPECT_TRUE(node->toolTip(0).isEmpty());
        EXPECT_FALSE(node->data(0, CatalogueTree::SavedDayRole).isValid());
    }
    EXPECT_EQ(t.pictureOf(saved->parent()), QStringLiteral("1"));
    EXPECT_EQ(t.pictureOf(saved->parent()->parent()), QStringLiteral("0"));
}

// A screen reader hears the day with the paper's name, from the tree's own item.
TEST_F(SavedMarksTree, AScreenReaderGetsTheMarkAsTheItemsDescription)
{
    Tree t(programDirectory);
    t.tree.markSaved(days({ { Tagesspiegel, QDate(2008, 3, 14) } }));
    t.open({ "Deutschland", "Berlin", "Der Tagesspiegel" });

    const QStringList descriptions = accessibleItems(t.TreeView1);
    EXPECT_TRUE(descriptions.contains(QStringLiteral("Der Tagesspiegel=Gespeichert, zuletzt am 14.03.2008")))
        << descriptions.join(u'|').toStdString();
    EXPECT_TRUE(descriptions.contains(QStringLiteral("Berliner Zeitung="))) << descriptions.join(u'|').toStdString();
}

// A group lists the titles of every line with its text, in any country: each node is marked by the path it
// shows, which names the folder a download from it uses.
TEST_F(SavedMarksTree, ATitleIsMarkedByThePathItShowsNotByItsLine)
{
    Tree t(programDirectory);
    t.tree.markSaved(days({ { QStringLiteral("Schweiz / Sport / Blick Sport"), QDate(2008, 3, 14) } }));

    QTreeWidgetItem *inSwitzerland = t.open({ "Schweiz", "Sport", "Blick Sport" });
    QTreeWidgetItem *inGermany = t.open({ "Deutschland", "Sport", "Blick Sport" });
    ASSERT_TRUE(inSwitzerland && inGermany);

    EXPECT_FALSE(inSwitzerland->toolTip(0).isEmpty());
    EXPECT_TRUE(inGermany->toolTip(0).isEmpty());
}

// The marks come when the store is read, after the tree was built: the papers built so far are marked then,
// and marks given anew follow the store both ways.
TEST_F(SavedMarksTree, MarksGivenLaterReachThePapersBuiltBefore)
{
    Tree t(programDirectory);
    QTreeWidgetItem *paper = t.open({ "Deutschland", "Berlin", "Der Tagesspiegel" });
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(t.pictureOf(paper), QStringLiteral("2"));

    t.tree.markSaved(days({ { Tagesspiegel, QDate(2008, 3, 14) } }));
    EXPECT_EQ(t.pictureOf(paper), QStringLiteral("2+"));
    EXPECT_EQ(paper->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));

    t.tree.markSaved(days({ { Tagesspiegel, QDate(2008, 3, 15) } }));
    EXPECT_EQ(paper->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 15.03.2008"));

    t.tree.markSaved(days({}));
    EXPECT_EQ(t.pictureOf(paper), QStringLiteral("2"));
    EXPECT_TRUE(paper->toolTip(0).isEmpty());
    EXPECT_FALSE(paper->data(0, CatalogueTree::SavedDayRole).isValid());
    EXPECT_TRUE(accessibleItems(t.TreeView1).contains(QStringLiteral("Der Tagesspiegel=")));
}

// The same steps on a tree with marks and on one without give the same texts, order, open nodes, path and
// address; only the pictures of saved papers carry the tick, also when a step changes a node's picture.
TEST_F(SavedMarksTree, MarksChangeNoTextOrderOrStepOfTheTree)
{
    Tree marked(programDirectory);
    Tree plain(programDirectory);
    marked.tree.markSaved(days({ { Tagesspiegel, QDate(2008, 3, 14) },
        { QStringLiteral("Deutschland / Sport / Kicker"), QDate(2008, 3, 1) } }));
    const QList<QStringList> steps
        = { { "Deutschland", "Berlin", "Der Tagesspiegel" }, { "Deutschland", "Sport", "Kicker" },
              { "Schweiz", "Sport", "Blick Sport" }, { "Deutschland", "Berlin", "Der Tagesspiegel" } };
    for (const QStringList &step : steps) {
        SCOPED_TRACE(step.join(u'/').toStdString());
        for (Tree *t : { &marked, &plain }) {
            QTreeWidgetItem *node = t->open(step);
            ASSERT_NE(node, nullptr);
            t->TreeView1.setCurrentItem(node);
            node->parent()->setExpanded(false);
            node->parent()->setExpanded(true);
        }
        EXPECT_EQ(marked.texts(), plain.texts());
        EXPECT_EQ(marked.host.path, plain.host.path);
        EXPECT_EQ(marked.host.addressText, plain.host.addressText);
        QTreeWidgetItem *markedNode = marked.open(step);
        QTreeWidgetItem *plainNode = plain.open(step);
        const bool saved = step.last() != QLatin1String("Blick Sport");
        EXPECT_EQ(marked.pictureOf(markedNode), plain.pictureOf(plainNode) + (saved ? QStringLiteral("+") : QString()));
        EXPECT_EQ(marked.pictureOf(markedNode->parent()), plain.pictureOf(plainNode->parent()));
    }
}

// Through the main window with the fake platform.
class SavedMarksWindow : public testing::Test, public FakeProgramWindow {
protected:
    SavedMarksWindow()
    {
        CatalogueFile::write(program.file("LesarDB.lrx"), Catalogue);
        program.makeOfflineStore();
    }

    fs::path store() const { return program.directory() / "offline"; }

    void writeCopy(const char *folder, const char *name) const
    {
        fs::create_directories(store() / folder);
        std::ofstream(store() / folder / name) << "<html></html>";
    }

    QString toolTipOf(const QStringList &path) const
    {
        const QTreeWidgetItem *node = openTreePath(*form->TreeView1, path);
        return node ? node->toolTip(0) : QStringLiteral("(kein Knoten)");
    }
};

TEST_F(SavedMarksWindow, TheStoreIsReadAfterTheWindowShowsAndMarksTheTree)
{
    writeCopy("Deutschland-Berlin-DerTagesspiegel", "Tagesspiegel20080313.htm");
    writeCopy("Deutschland-Berlin-DerTagesspiegel", "Tagesspiegel20080314.htm");
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->savedMarks().isRead(); }));

    EXPECT_EQ(toolTipOf({ "Deutschland", "Berlin", "Der Tagesspiegel" }),
        QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));
    EXPECT_EQ(toolTipOf({ "Deutschland", "Berlin", "Berliner Zeitung" }), QString());
}

TEST_F(SavedMarksWindow, ADownloadMarksItsPaperAtOnce)
{
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->savedMarks().isRead(); }));
    QTreeWidgetItem *paper = openTreePath(*form->TreeView1, { "Deutschland", "Berlin", "Der Tagesspiegel" });
    ASSERT_NE(paper, nullptr);
    form->TreeView1->setCurrentItem(paper);
    browser->playLoad(QStringLiteral("https://www.tagesspiegel.de/"));
    browser->savedFileName = QStringLiteral("Tagesspiegel20080314.htm");
    EXPECT_TRUE(paper->toolTip(0).isEmpty());

    form->SpeedButton6->click();
    EXPECT_EQ(paper->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));

    browser->savedFileName = QStringLiteral("Tagesspiegel20080315.htm");
    form->Seitedownloaden1->trigger();
    EXPECT_EQ(paper->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 15.03.2008"));
}

TEST_F(SavedMarksWindow, ASaveOfTheFrontPagesMarksEachPaperSaved)
{
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->savedMarks().isRead(); }));
    QTreeWidgetItem *group = openTreePath(*form->TreeView1, { "Deutschland", "Berlin" });
    ASSERT_NE(group, nullptr);
    group->setExpanded(true);
    form->TreeView1->setCurrentItem(group);
    browser->hiddenPages.outcomes = { { "https://www.tagesspiegel.de/", HiddenPage::Outcome::Saved },
        { "https://www.berliner-zeitung.de/", HiddenPage::Outcome::NotFound } };

    form->findChild<QAction *>(QStringLiteral("TitelseitenderAuswahlspeichern1"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !program.dialogs->messages.isEmpty()
            && program.dialogs->messages.last().startsWith(u"Titelseiten gespeichert");
    }));

    EXPECT_EQ(toolTipOf({ "Deutschland", "Berlin", "Der Tagesspiegel" }),
        QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));
    EXPECT_EQ(toolTipOf({ "Deutschland", "Berlin", "Berliner Zeitung" }), QString());
}

// Copies deleted in the archive window leave the tree's marks as the store then is.
TEST_F(SavedMarksWindow, CopiesDeletedInTheArchiveTakeTheirMarkAway)
{
    writeCopy("Deutschland-Berlin-DerTagesspiegel", "Tagesspiegel20080314.htm");
    openWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->savedMarks().isRead(); }));
    ASSERT_FALSE(toolTipOf({ "Deutschland", "Berlin", "Der Tagesspiegel" }).isEmpty());
    form->findChild<QAction *>(QStringLiteral("archive"))->trigger();
    ArchiveWindow *archive = form->archiveWindow();
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->CopyList->topLevelItemCount(), 1);
    archive->CopyList->clearSelection();
    archive->CopyList->topLevelItem(0)->setSelected(true);
    program.dialogs->answers = { true };

    archive->deleteChosenCopies();

    ASSERT_FALSE(fs::exists(store() / "Deutschland-Berlin-DerTagesspiegel" / "Tagesspiegel20080314.htm"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->savedMarks().isRead(); }));
    EXPECT_EQ(toolTipOf({ "Deutschland", "Berlin", "Der Tagesspiegel" }), QString());
}

// A copy saved while the store is still being read may be missed by that reading: its paper is read again
// when the reading's result comes.
TEST_F(SavedMarksTree, ACopySavedWhileTheStoreIsReadIsNotLost)
{
    Tree t(programDirectory);
    const fs::path store = programDirectory / "offline";
    fs::create_directories(store);
    std::latch readDone(1);
    std::latch goOn(1);
    SavedMarks marks(t.tree, store, nullptr, [&](const fs::path &folder, std::stop_token stop) {
        SavedDays days = SavedDays::read(folder, stop);
        readDone.count_down();
        goOn.wait();
        return days;
    });
    QTreeWidgetItem *paper = t.open({ "Deutschland", "Berlin", "Der Tagesspiegel" });

    marks.readStore();
    readDone.wait();
    fs::create_directories(store / "Deutschland-Berlin-DerTagesspiegel");
    std::ofstream(store / "Deutschland-Berlin-DerTagesspiegel" / "Tagesspiegel20080314.htm") << "<html></html>";
    marks.copiesChanged(Tagesspiegel);
    goOn.count_down();
    ASSERT_TRUE(QTest::qWaitFor([&] { return marks.isRead(); }));

    EXPECT_EQ(paper->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));
}

// A reading started anew replaces the one before: the result of the earlier reading, come late, is dropped.
TEST_F(SavedMarksTree, OnlyTheLastReadingOfTheStoreCounts)
{
    Tree t(programDirectory);
    const fs::path store = programDirectory / "offline";
    fs::create_directories(store / "Deutschland-Berlin-DerTagesspiegel");
    std::ofstream(store / "Deutschland-Berlin-DerTagesspiegel" / "Tagesspiegel20080314.htm") << "<html></html>";
    std::latch goOn(1);
    int readings = 0;
    SavedMarks marks(t.tree, store, nullptr, [&](const fs::path &folder, std::stop_token stop) {
        if (++readings == 1)
            return SavedDays(); // an earlier state of the store
        goOn.wait();
        return SavedDays::read(folder, stop);
    });
    QTreeWidgetItem *paper = t.open({ "Deutschland", "Berlin", "Der Tagesspiegel" });

    marks.readStore();
    marks.readStore(); // waits for the first reading, whose result is then on its way
    QCoreApplication::processEvents();
    EXPECT_FALSE(marks.isRead());
    goOn.count_down();
    ASSERT_TRUE(QTest::qWaitFor([&] { return marks.isRead(); }));

    EXPECT_EQ(paper->toolTip(0), QStringLiteral("Gespeichert, zuletzt am 14.03.2008"));
}

} // namespace
