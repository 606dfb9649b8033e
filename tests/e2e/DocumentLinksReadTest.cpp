// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the document's links without waiting, with the QtWebEngine browser: the answer comes after the
// call, once, equal to what the waiting read gives; nothing without a document; none after the browser is gone.

#include "BrowserEventRecorder.h"
#include "EventWait.h"
#include "LocalHttpServer.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

struct Answers {
    int count = 0;
    std::optional<QStringList> last;
};

class DocumentLinksRead : public testing::Test {
protected:
    void SetUp() override
    {
        server_.setPage("/links",
            "<html><body><a href='/a'>eins</a> <a href='mailto:red@example.org'>Post</a>"
            " <a href='javascript:void(0)'>Skript</a> <a href='/a'>eins noch einmal</a></body></html>");
        auto *layout = new QVBoxLayout(&window_);
        browser_ = std::make_unique<WebEngineBrowser>(&window_);
        layout->addWidget(browser_->view());
        recorder_ = std::make_unique<BrowserEventRecorder>(*browser_);
        browser_->setEvents(recorder_.get());
        window_.resize(400, 300);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void read(const std::shared_ptr<Answers> &answers)
    {
        browser_->readDocumentLinks([answers](std::optional<QStringList> links) {
            ++answers->count;
            answers->last = std::move(links);
        });
    }

    QWidget window_;
    LocalHttpServer server_;
    std::unique_ptr<WebEngineBrowser> browser_;
    std::unique_ptr<BrowserEventRecorder> recorder_;
};

TEST_F(DocumentLinksRead, AnswersAfterTheCallOnceWithTheLinks)
{
    auto beforeAnyPage = std::make_shared<Answers>();
    read(beforeAnyPage);
    EXPECT_EQ(beforeAnyPage->count, 0);
    ASSERT_TRUE(waitUntil([&] { return beforeAnyPage->count > 0; }));
    EXPECT_FALSE(beforeAnyPage->last.has_value());

    browser_->Navigate(server_.url("/links").toString());
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    auto answers = std::make_shared<Answers>();
    read(answers);
    EXPECT_EQ(answers->count, 0);
    ASSERT_TRUE(waitUntil([&] { return answers->count > 0; }));
    ASSERT_TRUE(answers->last.has_value());
    const QString a = server_.url("/a").toString();
    EXPECT_EQ(*answers->last, QStringList({ a, "mailto:red@example.org", "javascript:void(0)", a }));
    EXPECT_EQ(*answers->last, browser_->documentLinks());
    settle(300);
    EXPECT_EQ(answers->count, 1);
}

TEST_F(DocumentLinksRead, NoAnswerAfterTheBrowserIsGone)
{
    browser_->Navigate(server_.url("/links").toString());
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    auto answers = std::make_shared<Answers>();
    read(answers);
    recorder_.reset();
    browser_.reset();
    settle(500);
    EXPECT_EQ(answers->count, 0);
}

} // namespace
