// SPDX-License-Identifier: GPL-3.0-or-later
// The offline search through the real main window and result window with the fake platform: the tool
// button's states along whole walks, the messages, the result lines and their files, progress and cursor.

#include "tools/widgets/OfflineSearch.h"

#include "app/TForm1.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeProgramWindow.h"
#include "roles/Session.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <gtest/gtest.h>

namespace {

class SearchDriver : public FakeProgramWindow {
public:
    explicit SearchDriver(bool withStore = true)
    {
        if (withStore) {
            program.makeOfflineStore();
            page("Land-Region-ZeitungA/Titel20080314.htm", "<p>Der Bundestag tagt</p>");
            page("Land-Region-ZeitungB/Titel20080314.htm", "<p>BUNDESTAG</p>");
            page("Land-Region-ZeitungB/Titel20080315.htm", "<p>Landtag</p>");
        }
        openWindow();
        form->offlineSearch().setResultWindow(&form8);
        findDialog = program.dialogs->findDialog;
        program.dialogs->messages.clear(); // the start-up's word on the missing catalogue
    }

    void page(const std::string &name, const std::string &text) const
    {
        const std::filesystem::path path = program.file("offline") / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // The feature's state read from its controls, named as in the state table.
    std::string state() const
    {
        const QString hint = form->SpeedButton17->toolTip();
        const bool raised = !form->SpeedButton17->autoRaise();
        const bool list = !form8.ListBox4->isHidden();
        const bool window = form8.isVisible();
        if (hint == QStringLiteral("In den Download-Seiten suchen...") && !raised && !list && !window)
            return "Idle";
        if (hint == QStringLiteral("Schließen der Suchergebnis-Auswahl...") && raised && list && window)
            return "Results shown";
        if (hint == QStringLiteral("Offline-Suchergebnis wieder anzeigen...") && raised && !list && window)
            return "Result opened";
        if (hint == QStringLiteral("Schließen der Suchergebnis-Auswahl...") && raised && list && !window)
            return "Results shown, window closed";
        return "? " + hint.toStdString() + (raised ? " raised" : " flat") + (list ? " list" : "")
            + (window ? " window" : "");
    }

    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < form8.ListBox4->count(); ++i)
            texts << form8.ListBox4->item(i)->text();
        return texts;
    }

    std::filesystem::path store() const { return program.file("offline"); }
    QString storePath(const char *name) const { return QString::fromStdString((store() / name).string()); }

    void doubleClickLine(int line)
    {
        form8.ListBox4->setCurrentRow(line);
        QTest::mouseDClick(form8.ListBox4->viewport(), Qt::LeftButton, {},
            form8.ListBox4->visualItemRect(form8.ListBox4->item(line)).center());
    }

    TForm8 form8; // goes before the main window that it reports to
    FakeFindDialog *findDialog = nullptr;
};

TEST(OfflineSearch, WalksThroughTheStatesOfTheResultWindow)
{
    SearchDriver d;
    struct Step {
        const char *action;
        const char *state;
        const char *findDialogCalls; // the find dialog's calls so far
    };
    const Step steps[] = {
        { "start", "Idle", "" },
        { "button", "Idle", "Execute" },
        { "search with hits", "Results shown", "Execute CloseDialog" },
        { "button", "Idle", "Execute CloseDialog" },
        { "menu", "Idle", "Execute CloseDialog Execute" },
        { "search with hits", "Results shown", "Execute CloseDialog Execute CloseDialog" },
        { "double-click", "Result opened", "Execute CloseDialog Execute CloseDialog" },
        { "button", "Results shown", "Execute CloseDialog Execute CloseDialog" },
        { "Enter", "Result opened", "Execute CloseDialog Execute CloseDialog" },
        { "menu", "Results shown", "Execute CloseDialog Execute CloseDialog" },
        { "close box", "Results shown, window closed", "Execute CloseDialog Execute CloseDialog" },
        { "button", "Idle", "Execute CloseDialog Execute CloseDialog" },
        { "button", "Idle", "Execute CloseDialog Execute CloseDialog Execute" },
        { "search without hits", "Idle", "Execute CloseDialog Execute CloseDialog Execute CloseDialog" },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.action);
        const std::string action = step.action;
        if (action == "button")
            d.form->SpeedButton17->click();
        else if (action == "menu")
            d.form->SucheninDownloadseiten1->trigger();
        else if (action == "search with hits")
            d.findDialog->find(QStringLiteral("bundestag"));
        else if (action == "search without hits")
            d.findDialog->find(QStringLiteral("Bundesrat"));
        else if (action == "double-click")
            d.doubleClickLine(1);
        else if (action == "Enter")
            QTest::keyClick(d.form8.ListBox4, Qt::Key_Return);
        else if (action == "close box")
            d.form8.close();
        EXPECT_EQ(d.state(), step.state);
        EXPECT_EQ(d.findDialog->calls.join(u' '), QString::fromLatin1(step.findDialogCalls));
    }
}

TEST(OfflineSearch, MessagesAndListsForEachOutcome)
{
    struct Case {
        const char *name;
        bool store;
        const char *text;
        QStringList messages;
        int lines;
        bool findDialogOpen;
        bool hungUp;
    };
    const Case cases[] = {
        { "hits", true, "bundestag",
            { QStringLiteral("Erneutes Anklicken des oben liegenden (hervorgehobenen) Buttons schließt dies "
                             "Fenster...") },
            2, false, true },
        { "no hit", true, "Bundesrat", { QStringLiteral("Suche erfolglos auf den Offline-Zeitungsseiten...") }, 0,
            false, true },
        { "no store", false, "bundestag", { QStringLiteral("Noch keine Zeitungsseiten offline vorhanden...") }, 0, true,
            true },
        { "empty text", true, "", {}, 0, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SearchDriver d(c.store);
        d.form->session().setConnectionOpened(true);
        d.form->SpeedButton17->setEnabled(true);
        d.form->SpeedButton17->click();
        d.findDialog->find(QString::fromUtf8(c.text));

        EXPECT_EQ(d.program.dialogs->messages, c.messages);
        EXPECT_EQ(d.lines().size(), c.lines);
        EXPECT_EQ(static_cast<int>(d.form->ListBox5.size()), c.lines);
        EXPECT_EQ(d.findDialog->isOpen(), c.findDialogOpen);
        EXPECT_EQ(d.browser->Offline(), c.hungUp);
        EXPECT_EQ(d.form->session().connectionOpened(), !c.hungUp);
        EXPECT_EQ(d.program.dialUp->calls,
            c.hungUp ? QStringList { QStringLiteral("InternetAutodialHangup 0") } : QStringList());
    }
}

TEST(OfflineSearch, EachLineOpensItsOwnFileEvenWithTheSameName)
{
    SearchDriver d;
    d.findDialog->find(QStringLiteral("BUNDESTAG"));
    const QString line = QStringLiteral("... \\...  Titel20080314.htm");
    ASSERT_EQ(d.lines(), (QStringList { line, line }));

    const QString paths[] = { d.storePath("Land-Region-ZeitungA/Titel20080314.htm"),
        d.storePath("Land-Region-ZeitungB/Titel20080314.htm") };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        if (d.state() == "Result opened")
            d.form->SpeedButton17->click(); // the same lines again
        QTest::mouseClick(d.form8.ListBox4->viewport(), Qt::LeftButton, {},
            d.form8.ListBox4->visualItemRect(d.form8.ListBox4->item(i)).center());
        EXPECT_EQ(d.form8.ListBox4->toolTip(), paths[i]);
        d.browser->setOffline(false); // a newspaper shown online in between
        d.doubleClickLine(i);
        EXPECT_EQ(d.browser->calls.last(), QStringLiteral("Navigate ") + paths[i]);
        EXPECT_TRUE(d.browser->Offline());
        EXPECT_EQ(d.form->Panel1->text(), QStringLiteral("... \\...  Titel20080314.htm"));
        EXPECT_EQ(d.state(), "Result opened");
    }
}

TEST(OfflineSearch, EnterWithoutASelectedLineOpensNothing)
{
    SearchDriver d;
    d.findDialog->find(QStringLiteral("bundestag"));
    d.form8.ListBox4->clearSelection();
    d.form8.ListBox4KeyPress(QChar(13));
    EXPECT_TRUE(d.browser->calls.filter(QStringLiteral("Navigate")).isEmpty());
    EXPECT_EQ(d.state(), "Results shown");
}

TEST(OfflineSearch, ShowsProgressUnderTheWaitCursor)
{
    SearchDriver d;
    struct Seen {
        QString text;
        bool waitCursor;
    };
    std::vector<Seen> seen;
    QObject::connect(d.form->StatusBar1, &QStatusBar::messageChanged, d.form.get(), [&seen](const QString &text) {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        seen.push_back({ text, cursor && cursor->shape() == Qt::WaitCursor });
    });
    d.findDialog->find(QStringLiteral("bundestag"));

    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front().text, QStringLiteral("Offline-Suche: 0 von 3 Dateien durchsucht..."));
    EXPECT_EQ(seen.back().text, QStringLiteral("Offline-Suche: 3 von 3 Dateien durchsucht..."));
    for (const Seen &s : seen)
        EXPECT_TRUE(s.waitCursor) << s.text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
