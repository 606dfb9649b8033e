// SPDX-License-Identifier: GPL-3.0-or-later
// A saved page found by the offline search with the real find dialog and opened from the result window in
// the real browser, with the network blocked for it.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"
#include "platform/qt/QtFindDialog.h"
#include "tools/widgets/OfflineSearch.h"
#include "tools/widgets/TForm8.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Messages are recorded; the find dialog is the program's real one.
class RecordingDialogs : public FakeDialogs {
public:
    std::unique_ptr<FindDialog> createFindDialog(QWidget *parent) override
    {
        return std::make_unique<QtFindDialog>(parent);
    }
};

// The main window over the real browser with its offline search result window, on the delivered catalogue.
class OfflineSearchEndToEnd : public MainWindowEndToEnd {
protected:
    OfflineSearchEndToEnd()
        : MainWindowEndToEnd({ "LRhlp1.exe", "LRhlp2.exe", "LesarDB.lrx" })
    {
        fakes_.dialogs = dialogs_;
    }

    void TearDown() override { close(); }

    void open()
    {
        openMainWindow(platform());
        form8_ = std::make_unique<TForm8>();
        form_->offlineSearch().setResultWindow(form8_.get());
    }

    // The result window goes first; the main window must not point to it meanwhile.
    void close()
    {
        if (form_)
            form_->offlineSearch().setResultWindow(nullptr);
        form8_.reset();
        form_.reset();
    }

    LocalHttpServer server_;
    std::shared_ptr<RecordingDialogs> dialogs_ = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TForm8> form8_;
};

TEST_F(OfflineSearchEndToEnd, SavedPageIsFoundAndOpensOfflineFromTheResultWindow)
{
    LocalHttpServer::Resource picture;
    picture.contentType = "image/gif";
    picture.body = QByteArray::fromBase64("R0lGODlhAQABAAAAACH5BAEKAAEALAAAAAABAAEAAAICTAEAOw==");
    picture.extraHeaders = { { "Cache-Control", "no-store" } };
    server_.setResource("/bild.gif", picture);

    const std::filesystem::path page = folder_.path() / "offline/Land-Region-Tagesblatt/Titel20080314.htm";
    std::filesystem::create_directories(page.parent_path());
    // Saved in the code page of older pages: "Bundesländer" with the single byte E4.
    std::ofstream(page, std::ios::binary)
        << "<html><head><meta charset=\"windows-1252\"><title>Tagesblatt</title></head><body>"
           "<h1>Die Bundesl\xE4nder beraten</h1><img src=\""
        << server_.url("/bild.gif").toString().toStdString() << "\"></body></html>";
    std::ofstream(page.parent_path() / "Titel20080313.htm") << "<html><body>Wetter</body></html>";

    ASSERT_NO_FATAL_FAILURE(open());

    // First prove that the picture is fetched when the browser is online (from a web page: a page loaded
    // from a file never reaches the network).
    server_.setPage(QStringLiteral("/online.htm"),
        "<html><body><img src=\"" + server_.url("/bild.gif").toString().toUtf8() + "\"></body></html>");
    form_->WebBrowser1().setOffline(false);
    form_->WebBrowser1().Navigate(server_.url(QStringLiteral("/online.htm")).toString());
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount("/bild.gif") == 1; }));
    ASSERT_TRUE(waitUntil([&] { return form_->StatusBar1->currentMessage() == StatusComplete; }));
    form_->WebBrowser1().Navigate(QStringLiteral("about:blank"));
    settle(300);

    form_->SpeedButton17->click();
    auto *findDialog = form_->findChild<QtFindDialog *>(QStringLiteral("FindDialog1"));
    ASSERT_NE(findDialog, nullptr);
    ASSERT_TRUE(findDialog->isVisible());
    auto *text = findDialog->findChild<QLineEdit *>(QStringLiteral("FindText"));
    text->setText(QStringLiteral("BUNDESLÄNDER"));
    findDialog->findChild<QPushButton *>(QStringLiteral("FindNext"))->click();

    EXPECT_FALSE(findDialog->isVisible());
    EXPECT_EQ(dialogs_->messages,
        QStringList { QStringLiteral(
            "Erneutes Anklicken des oben liegenden (hervorgehobenen) Buttons schließt dies Fenster...") });
    ASSERT_TRUE(form8_->isVisible());
    ASSERT_EQ(form8_->ListBox4->count(), 1);
    EXPECT_EQ(form8_->ListBox4->item(0)->text(), QStringLiteral("... \\...  Titel20080314.htm"));

    form_->WebBrowser1().setOffline(false); // as after a newspaper shown online in between
    const QRect line = form8_->ListBox4->visualItemRect(form8_->ListBox4->item(0));
    QTest::mouseClick(form8_->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(form8_->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    ASSERT_TRUE(waitUntil([&] {
        return form_->StatusBar1->currentMessage() == StatusComplete
            && pageText(form_->WebBrowser1View).contains(QStringLiteral("Die Bundesländer beraten"));
    }));
    settle(500);
    EXPECT_TRUE(form_->WebBrowser1().Offline());
    EXPECT_EQ(server_.requestCount("/bild.gif"), 1) << "the saved page reached the network";
    EXPECT_EQ(form_->SpeedButton17->toolTip(), QStringLiteral("Offline-Suchergebnis wieder anzeigen..."));
}

// A page saved under folder and file names that are no valid UTF-8 (Latin-1 bytes) is found and opens.
TEST_F(OfflineSearchEndToEnd, PageUnderANameOfNoValidUtf8OpensFromTheResultWindow)
{
    const std::filesystem::path foreign = folder_.path() / "offline" / "Fremd\xff\xfe";
    std::filesystem::create_directories(foreign);
    std::ofstream(foreign / "Zeitung\xe4.htm", std::ios::binary) << "<html><body><h1>Fremdling</h1></body></html>";

    ASSERT_NO_FATAL_FAILURE(open());

    form_->SpeedButton17->click();
    auto *findDialog = form_->findChild<QtFindDialog *>(QStringLiteral("FindDialog1"));
    ASSERT_NE(findDialog, nullptr);
    findDialog->findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(QStringLiteral("fremdling"));
    findDialog->findChild<QPushButton *>(QStringLiteral("FindNext"))->click();
    ASSERT_EQ(form8_->ListBox4->count(), 1);

    const QRect line = form8_->ListBox4->visualItemRect(form8_->ListBox4->item(0));
    QTest::mouseClick(form8_->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(form8_->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_TRUE(waitUntil([&] {
        return form_->StatusBar1->currentMessage() == StatusComplete
            && pageText(form_->WebBrowser1View).contains(QStringLiteral("Fremdling"));
    })) << pageText(form_->WebBrowser1View).left(200).toStdString();

    close();
    // Qt's removal of the temporary folder cannot name it.
    std::filesystem::remove_all(foreign);
}

} // namespace
