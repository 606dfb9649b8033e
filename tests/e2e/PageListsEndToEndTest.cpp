// SPDX-License-Identifier: GPL-3.0-or-later
// The link list and the address list with the real browser on a page of a local server: the entries as the
// browser reports the page's link targets, a link opened from the list loading in the main browser, and a
// mail entry handed to the desktop.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "ProgramWindowsEndToEnd.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class PageListsEndToEnd : public ProgramWindowsEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage("/paper",
            "<html><body><h1>Tagesblatt</h1>"
            "<a href='/b'>B</a> <a href='b'>B noch einmal</a> <a href='/c?leser=a@example.org'>C</a>"
            " <a href='HTTPS://Example.org/Pfad'>gross</a> <a href='mailto:Red@Example.org?subject=Hallo'>Post</a>"
            " <a href='MAILTO:leser@example.org'>POST</a> <a href='javascript:void(0)'>Skript</a>"
            " <a href='ftp://nutzer@f.example/datei'>FTP</a> <a name='anker'>ohne Ziel</a>"
            " <map name='karte'><area href='/b' shape='rect' coords='0,0,5,5'></map></body></html>");
        server_.setPage("/b", "<html><body><h1>Seite B</h1><a href='/paper'>zurueck</a></body></html>");

        openWindows(platform());
        show("/paper");
        fakes_.dialogs->messages.clear(); // start-up's own messages
    }

    QString url(const QString &path) const { return server_.url(path).toString(); }

    void show(const QString &path)
    {
        form().Edit1->setText(url(path));
        form().SpeedButton3->click();
        waitForPage(path);
    }

    void waitForPage(const QString &path)
    {
        ASSERT_TRUE(waitUntil([&] {
            return form().Edit1->text() == url(path) && form().StatusBar1->currentMessage() == StatusComplete
                && form().SpeedButton13->isEnabled();
        })) << "waiting for "
            << path.toStdString();
    }

    static QStringList entries(const QListWidget *list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    LocalHttpServer server_;
};

TEST_F(PageListsEndToEnd, LinkListShowsTheWebLinksAndOpensOneInTheBrowser)
{
    TForm6 &window = windows_->Form6();
    form().SpeedButton13->click();
    ASSERT_TRUE(waitUntil([&] { return window.listShown(); }));
    const QStringList expected { url("/b"), url("/c?leser=a@example.org"), "https://example.org/Pfad" };
    EXPECT_EQ(entries(window.ListBox2()), expected);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(form().SpeedButton13->autoRaise());
    EXPECT_EQ(fakes_.dialogs->messages.size(), 1);

    window.ListBox2()->setCurrentRow(0);
    QTest::keyClick(window.ListBox2(), Qt::Key_Return);
    waitForPage("/b");
    EXPECT_EQ(entries(window.ListBox2()), expected);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(server_.requestCount("/b"), 1);
}

TEST_F(PageListsEndToEnd, AddressListShowsMailAndAtSignLinksAndHandsMailToTheDesktop)
{
    TForm5 &window = windows_->Form5();
    form().SpeedButton14->click();
    ASSERT_TRUE(waitUntil([&] { return window.listShown(); }));
    // The browser writes the scheme in small letters.
    const QStringList expected { "ftp://nutzer@f.example/datei", url("/c?leser=a@example.org"),
        "mailto:leser@example.org", "mailto:Red@Example.org?subject=Hallo" };
    EXPECT_EQ(entries(window.ListBox3()), expected);

    for (int row = 0; row < 4; ++row) {
        window.ListBox3()->setCurrentRow(row);
        QTest::keyClick(window.ListBox3(), Qt::Key_Enter);
    }
    const QStringList handedOn { "open " + url("/c?leser=a@example.org"), "open mailto:leser@example.org",
        "open mailto:Red@Example.org?subject=Hallo" };
    EXPECT_EQ(fakes_.shell->calls, handedOn);
}

} // namespace
