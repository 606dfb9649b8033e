// SPDX-License-Identifier: GPL-3.0-or-later
// A copy opened from the archive window with the real browser: it shows from disk with its own picture, the
// browser offline, and its picture on the web is never asked for, although the same picture is fetched while
// the browser is online (so the test could see a request).

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "PngPicture.h"
#include "app/TForm1.h"
#include "fakes/CatalogueLines.h"
#include "platform/WebBrowser.h"
#include "roles/Session.h"
#include "tools/widgets/ArchiveWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Puts two saved copies on disk, opens the main window and loads a served page with the web
// picture once. It then opens a copy from the archive window and checks what the browser shows and
// what it asked the server for. The server counts requests by path, and GoogleTest builds a new
// fixture for each test, so the counts start at zero.
class ArchiveEndToEnd : public MainWindowEndToEnd {
protected:
    LocalHttpServer server_;
};

// An image that failed or was refused also counts as complete, so a blocked web picture does not
// hold up the wait. A document without images gives true at once, which is why the test also waits
// for the copy's heading.
bool imagesDone(QWidget *view)
{
    return evaluateInPage(view, QStringLiteral("Array.from(document.images).every(i => i.complete)")).toBool();
}

TEST_F(ArchiveEndToEnd, ACopyOpensFromDiskWithItsOwnPictureAndNoRequestToTheWeb)
{
    LocalHttpServer::Resource picture;
    picture.contentType = "image/gif";
    picture.body = QByteArray::fromBase64("R0lGODlhAQABAAAAACH5BAEKAAEALAAAAAABAAEAAAICTAEAOw==");
    // Keeps the browser from reusing a cached picture: otherwise the copy could show the web
    // picture without a second request reaching the server.
    picture.extraHeaders = { { "Cache-Control", "no-store" } };
    server_.setResource("/bild.gif", picture);
    const QByteArray remote = server_.url("/bild.gif").toString().toUtf8();
    server_.setPage(QStringLiteral("/online.htm"), "<html><body><img src=\"" + remote + "\"></body></html>");

    folder_.writeCatalogue(
        { catalogueLine("Testland", "Nord", "Tagesblatt", server_.url("/").toString().toStdString()) });
    const fs::path paper = folder_.path() / "offline" / "Testland-Nord-Tagesblatt";
    fs::create_directories(paper / "Tagesblatt20080314_files");
    const QByteArray own = pngPicture(4, 3, Qt::red);
    std::ofstream(paper / "Tagesblatt20080314_files" / "bild.png", std::ios::binary).write(own.constData(), own.size());
    std::ofstream(paper / "Tagesblatt20080314.htm")
        << "<html><body><h1>Gespeicherte Ausgabe</h1><img id=\"eigen\" src=\"Tagesblatt20080314_files/bild.png\">"
        << "<img src=\"" << remote.toStdString() << "\"></body></html>";
    // With a second copy the list must hold two rows, and the differing headings tell which of
    // them Return opened.
    std::ofstream(paper / "Tagesblatt20080313.htm") << "<html><body><h1>Vortag</h1></body></html>";
    openMainWindow(platform());

    // Online, the picture is fetched.
    form_->WebBrowser1().Navigate(server_.url(QStringLiteral("/online.htm")).toString());
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount("/bild.gif") == 1; }));
    ASSERT_TRUE(waitUntil([&] { return imagesDone(form_->WebBrowser1View); }));
    // Set to true beforehand, so that the false checked at the end comes from opening the copy.
    form_->session().setConnectionOpened(true);

    form_->findChild<QAction *>(QStringLiteral("archive"))->trigger();
    ArchiveWindow *archive = form_->archiveWindow();
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->PaperList->topLevelItemCount(), 1);
    EXPECT_EQ(archive->PaperList->topLevelItem(0)->text(0), QStringLiteral("Testland / Nord / Tagesblatt"));
    ASSERT_EQ(archive->CopyList->topLevelItemCount(), 2);
    QTest::keyClick(archive->CopyList, Qt::Key_Return);

    ASSERT_TRUE(waitUntil([&] {
        return pageText(form_->WebBrowser1View).contains(QStringLiteral("Gespeicherte Ausgabe"))
            && imagesDone(form_->WebBrowser1View);
    }));
    // A picture that failed to load has a natural width of 0, so 4 shows that the copy's own 4 by
    // 3 file was read and decoded.
    EXPECT_EQ(evaluateInPage(form_->WebBrowser1View, "document.getElementById('eigen').naturalWidth").toInt(), 4);
    EXPECT_EQ(server_.requestCount("/bild.gif"), 1) << "the copy reached the network";
    EXPECT_TRUE(form_->WebBrowser1().Offline());
    EXPECT_FALSE(form_->session().connectionOpened());
    EXPECT_TRUE(form_->Edit1->text().startsWith(u"file:///")) << form_->Edit1->text().toStdString();
    EXPECT_EQ(form_->Panel1->text(), QStringLiteral("Testland / Nord / Tagesblatt"));
}

} // namespace
