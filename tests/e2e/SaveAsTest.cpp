// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's Save-As on its own, with the real key queue filling the dialog: the ending added to a name
// that has none of its own, and failures reported as errors.

#include "BrowserEventRecorder.h"
#include "LocalHttpServer.h"
#include "platform/qt/KeyQueue.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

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
