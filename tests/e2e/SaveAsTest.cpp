// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's Save-As on its own, with the real key queue filling the dialog: the ending added to a name
// that has none of its own, failures reported as errors, and a copy saved in the paper's folder sharing the
// files of an earlier copy there without ever changing that copy.

#include "BrowserEventRecorder.h"
#include "LocalHttpServer.h"
#include "PngPicture.h"
#include "fakes/FileText.h"
#include "platform/qt/KeyQueue.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SaveAsTest : public testing::Test {
protected:
    void SetUp() override
    {
        server_.setPage("/blatt", "<html><head><title>Blatt v. 3.4</title></head><body>Inhalt</body></html>");
        auto *layout = new QVBoxLayout(&window_);
        browser_ = std::make_unique<WebEngineBrowser>(&window_);
        layout->addWidget(browser_->view());
        recorder_ = std::make_unique<BrowserEventRecorder>(*browser_);
        browser_->setEvents(recorder_.get());
        window_.resize(800, 600);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        // A dialog the keys did not finish must not hold the test.
        QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        watchdog_.start(30000);
    }

    void loadPage()
    {
        browser_->Navigate(server_.url("/blatt").toString());
        ASSERT_TRUE(recorder_->waitForDocumentComplete());
    }

    // Types the folder in front of the proposed name and confirms.
    void saveInto(const QString &folder)
    {
        ASSERT_TRUE(keys_.SendKeys(QStringLiteral("{HOME}%1/{END}{ENTER}").arg(folder), false));
        browser_->ExecWB(WebBrowser::OLECMDID_SAVEAS, WebBrowser::OLECMDEXECOPT_PROMPTUSER);
    }

    // Serves a page with a picture that no cache keeps, so that each save fetches it as it is now.
    void servePicture(QColor colour)
    {
        server_.setPage(
            "/bildblatt", "<html><head><title>Bildblatt</title></head><body><img src='/bild.png'></body></html>");
        LocalHttpServer::Resource picture;
        picture.body = pngPicture(8, 8, colour);
        picture.contentType = "image/png";
        picture.extraHeaders = { { "Cache-Control", "no-store" } };
        server_.setResource("/bild.png", picture);
    }

    // Saves over the copy of the same name: answers the dialog's question whether to replace it.
    void saveOver(const QString &folder)
    {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &answer, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        answer.start(20);
        saveInto(folder);
    }

    QWidget window_;
    LocalHttpServer server_;
    QTemporaryDir folder_;
    std::unique_ptr<WebEngineBrowser> browser_;
    std::unique_ptr<BrowserEventRecorder> recorder_;
    KeyQueue keys_;
    QTimer watchdog_;
};

TEST_F(SaveAsTest, ANameWithoutHtmlEndingGetsOneAndThePageIsOnDiskAtReturn)
{
    loadPage();
    saveInto(folder_.path());
    const QStringList saved = QDir(folder_.path()).entryList(QDir::Files);
    EXPECT_EQ(saved, QStringList { QStringLiteral("Blatt v. 3.4.htm") });
    EXPECT_TRUE(QFile(folder_.filePath(QStringLiteral("Blatt v. 3.4.htm"))).size() > 0);
}

TEST_F(SaveAsTest, ASaveTheEngineCannotWriteIsAnError)
{
    loadPage();
    // Nobody may create files in /proc, not even root.
    EXPECT_THROW(saveInto(QStringLiteral("/proc")), BrowserError);
}

TEST_F(SaveAsTest, WithoutAPageNoDialogOpensAndTheCallFails)
{
    EXPECT_THROW(browser_->ExecWB(WebBrowser::OLECMDID_SAVEAS, WebBrowser::OLECMDEXECOPT_PROMPTUSER), BrowserError);
}

} // namespace

namespace {

ino_t inodeOf(const std::filesystem::path &file)
{
    struct stat attributes { };
    EXPECT_EQ(::lstat(file.c_str(), &attributes), 0) << file;
    return attributes.st_ino;
}

TEST_F(SaveAsTest, ACopyInThePaperFolderSharesAnEarlierCopysFileAndReplacingItLeavesThatCopy)
{
    const std::filesystem::path folder = folder_.path().toStdString();
    const std::filesystem::path earlier = folder / "Bildblatt20000101_files" / "bild.png";
    std::filesystem::create_directories(earlier.parent_path());
    std::ofstream(earlier, std::ios::binary) << pngPicture(8, 8, Qt::red).toStdString();
    std::ofstream(folder / "Bildblatt20000101.htm") << "<img src='Bildblatt20000101_files/bild.png'>";
    servePicture(Qt::red);
    browser_->setSaveAsFolder(folder);
    browser_->Navigate(server_.url("/bildblatt").toString());
    ASSERT_TRUE(recorder_->waitForDocumentComplete());

    saveInto(folder_.path());

    const std::filesystem::path saved = folder / "Bildblatt_files" / "bild.png";
    ASSERT_TRUE(std::filesystem::is_regular_file(saved));
    EXPECT_EQ(inodeOf(saved), inodeOf(earlier));

    // The same name again with another picture: the engine writes a new file, the earlier copy keeps its own.
    servePicture(Qt::blue);
    browser_->Refresh2(3);
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    saveOver(folder_.path());

    EXPECT_EQ(fileText(saved), pngPicture(8, 8, Qt::blue).toStdString());
    EXPECT_EQ(fileText(earlier), pngPicture(8, 8, Qt::red).toStdString());
    EXPECT_NE(inodeOf(saved), inodeOf(earlier));
}

TEST_F(SaveAsTest, ACopyOutsideThePaperFolderSharesNothing)
{
    const std::filesystem::path folder = folder_.path().toStdString();
    const std::filesystem::path earlier = folder / "Bildblatt20000101_files" / "bild.png";
    std::filesystem::create_directories(earlier.parent_path());
    std::ofstream(earlier, std::ios::binary) << pngPicture(8, 8, Qt::red).toStdString();
    servePicture(Qt::red);
    browser_->setSaveAsFolder(folder / "anderer-Ordner");
    browser_->Navigate(server_.url("/bildblatt").toString());
    ASSERT_TRUE(recorder_->waitForDocumentComplete());

    saveInto(folder_.path());

    const std::filesystem::path saved = folder / "Bildblatt_files" / "bild.png";
    ASSERT_EQ(fileText(saved), fileText(earlier));
    EXPECT_NE(inodeOf(saved), inodeOf(earlier));
}

} // namespace
