// SPDX-License-Identifier: GPL-3.0-or-later
// A saved page found by the offline search with the real find dialog and opened from the result window in
// the real browser, with the network blocked for it.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "ProgramFolder.h"
#include "app/TForm1.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"
#include "platform/qt/QtFindDialog.h"
#include "platform/qt/RealPlatform.h"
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

// The main window over the real browser with its offline search result window, shown.
struct OfflineSearchProgram {
    explicit OfflineSearchProgram(const std::filesystem::path &programDirectory)
    {
        Platform platform = makeRealPlatform();
        platform.programDirectory = programDirectory;
        platform.dialogs = dialogs;
        platform.dialUp = std::make_shared<FakeDialUp>();
        platform.clock = std::make_shared<FakeClock>();
        form = std::make_unique<TForm1>(platform);
        form8 = std::make_unique<TForm8>();
        form->offlineSearch().setResultWindow(form8.get());
        form->show();
        form->activateWindow();
    }
    ~OfflineSearchProgram() { close(); }

    // The result window goes first; the main window must not point to it meanwhile.
    void close()
    {
        if (form)
            form->offlineSearch().setResultWindow(nullptr);
        form8.reset();
        form.reset();
    }

    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm8> form8;
};

TEST(OfflineSearchEndToEnd, SavedPageIsFoundAndOpensOfflineFromTheResultWindow)
{
    LocalHttpServer server;
    LocalHttpServer::Resource picture;
    picture.contentType = "image/gif";
    picture.body = QByteArray::fromBase64("R0lGODlhAQABAAAAACH5BAEKAAEALAAAAAABAAEAAAICTAEAOw==");
    picture.extraHeaders = { { "Cache-Control", "no-store" } };
    server.setResource("/bild.gif", picture);

    const ProgramFolder folder({ "LRhlp1.exe", "LRhlp2.exe", "LesarDB.lrx" });
    const std::filesystem::path page = folder.path() / "offline/Land-Region-Tagesblatt/Titel20080314.htm";
    std::filesystem::create_directories(page.parent_path());
    // Saved in the code page of older pages: "Bundesländer" with the single byte E4.
    std::ofstream(page, std::ios::binary)
        << "<html><head><meta charset=\"windows-1252\"><title>Tagesblatt</title></head><body>"
           "<h1>Die Bundesl\xE4nder beraten</h1><img src=\""
        << server.url("/bild.gif").toString().toStdString() << "\"></body></html>";
    std::ofstream(page.parent_path() / "Titel20080313.htm") << "<html><body>Wetter</body></html>";

    OfflineSearchProgram program(folder.path());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.form.get()));
    const auto &dialogs = program.dialogs;
    const auto &form = program.form;
    const auto &form8 = program.form8;

    // First prove that the picture is fetched when the browser is online (from a web page: a page loaded
    // from a file never reaches the network).
    server.setPage(QStringLiteral("/online.htm"),
        "<html><body><img src=\"" + server.url("/bild.gif").toString().toUtf8() + "\"></body></html>");
    form->WebBrowser1().setOffline(false);
    form->WebBrowser1().Navigate(server.url(QStringLiteral("/online.htm")).toString());
    ASSERT_TRUE(waitUntil([&] { return server.requestCount("/bild.gif") == 1; }));
    ASSERT_TRUE(waitUntil([&] { return form->StatusBar1->currentMessage() == StatusComplete; }));
    form->WebBrowser1().Navigate(QStringLiteral("about:blank"));
    settle(300);

    form->SpeedButton17->click();
    auto *findDialog = form->findChild<QtFindDialog *>(QStringLiteral("FindDialog1"));
    ASSERT_NE(findDialog, nullptr);
    ASSERT_TRUE(findDialog->isVisible());
    auto *text = findDialog->findChild<QLineEdit *>(QStringLiteral("FindText"));
    text->setText(QStringLiteral("BUNDESLÄNDER"));
    findDialog->findChild<QPushButton *>(QStringLiteral("FindNext"))->click();

    EXPECT_FALSE(findDialog->isVisible());
    EXPECT_EQ(dialogs->messages,
        QStringList { QStringLiteral(
            "Erneutes Anklicken des oben liegenden (hervorgehobenen) Buttons schließt dies Fenster...") });
    ASSERT_TRUE(form8->isVisible());
    ASSERT_EQ(form8->ListBox4->count(), 1);
    EXPECT_EQ(form8->ListBox4->item(0)->text(), QStringLiteral("... \\...  Titel20080314.htm"));

    form->WebBrowser1().setOffline(false); // as after a newspaper shown online in between
    const QRect line = form8->ListBox4->visualItemRect(form8->ListBox4->item(0));
    QTest::mouseClick(form8->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(form8->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    ASSERT_TRUE(waitUntil([&] {
        return form->StatusBar1->currentMessage() == StatusComplete
            && pageText(form->WebBrowser1View).contains(QStringLiteral("Die Bundesländer beraten"));
    }));
    settle(500);
    EXPECT_TRUE(form->WebBrowser1().Offline());
    EXPECT_EQ(server.requestCount("/bild.gif"), 1) << "the saved page reached the network";
    EXPECT_EQ(form->SpeedButton17->toolTip(), QStringLiteral("Offline-Suchergebnis wieder anzeigen..."));
}

// A page saved under folder and file names that are no valid UTF-8 (Latin-1 bytes) is found and opens.
TEST(OfflineSearchEndToEnd, PageUnderANameOfNoValidUtf8OpensFromTheResultWindow)
{
    const ProgramFolder folder({ "LRhlp1.exe", "LRhlp2.exe", "LesarDB.lrx" });
    const std::filesystem::path foreign = folder.path() / "offline" / "Fremd\xff\xfe";
    std::filesystem::create_directories(foreign);
    std::ofstream(foreign / "Zeitung\xe4.htm", std::ios::binary) << "<html><body><h1>Fremdling</h1></body></html>";

    OfflineSearchProgram program(folder.path());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.form.get()));
    const auto &form = program.form;
    const auto &form8 = program.form8;

    form->SpeedButton17->click();
    auto *findDialog = form->findChild<QtFindDialog *>(QStringLiteral("FindDialog1"));
    ASSERT_NE(findDialog, nullptr);
    findDialog->findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(QStringLiteral("fremdling"));
    findDialog->findChild<QPushButton *>(QStringLiteral("FindNext"))->click();
    ASSERT_EQ(form8->ListBox4->count(), 1);

    const QRect line = form8->ListBox4->visualItemRect(form8->ListBox4->item(0));
    QTest::mouseClick(form8->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(form8->ListBox4->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_TRUE(waitUntil([&] {
        return form->StatusBar1->currentMessage() == StatusComplete
            && pageText(form->WebBrowser1View).contains(QStringLiteral("Fremdling"));
    })) << pageText(form->WebBrowser1View).left(200).toStdString();

    program.close();
    // Qt's removal of the temporary folder cannot name it.
    std::filesystem::remove_all(foreign);
}

} // namespace
