// SPDX-License-Identifier: GPL-3.0-or-later
// Right clicks on the real browser view, sent through the window as the window system delivers them:
// with the hook installed the page never learns of them, while left clicks and the widgets beside it are untouched.

#include "BrowserEventRecorder.h"
#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "app/BrowserRightClickHook.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Records every mouse event the page's scripts can see as "element:type:button" and keeps its own menu shut.
const QByteArray clickPage = R"(<html><body style='margin:0'>
<div id='target' style='width:300px;height:200px;background:#ddd'>Ziel</div>
<div id='sentinel' style='width:300px;height:100px;background:#bbb'>Ende</div>
<script>
window.seen = [];
for (const type of ['mousedown', 'mouseup', 'click', 'auxclick', 'contextmenu'])
  document.addEventListener(type, e => {
    seen.push(e.target.id + ':' + type + ':' + e.button);
    if (type === 'contextmenu') e.preventDefault();
  }, true);
</script></body></html>)";

class RightClickTest : public testing::Test {
protected:
    void SetUp() override
    {
        server_.setPage("/klick", clickPage);
        window_.resize(900, 500);
        auto *layout = new QHBoxLayout(&window_);
        tree_ = new QTreeWidget(&window_);
        new QTreeWidgetItem(tree_, QStringList("Deutschland"));
        layout->addWidget(tree_);
        browser_ = std::make_unique<WebEngineBrowser>(&window_);
        layout->addWidget(browser_->view(), 1);
        BrowserEventRecorder recorder(*browser_);
        browser_->setEvents(&recorder);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        browser_->Navigate(server_.url("/klick").toString());
        ASSERT_TRUE(recorder.waitForDocumentComplete());
        browser_->setEvents(nullptr);
    }

    QStringList seen() const { return evaluateInPage(browser_->view(), "seen").toStringList(); }

    // Clicks the target with the button, then the sentinel with the left button; once the page has seen the
    // sentinel's click, anything the first click delivered has arrived too.
    QStringList pageEventsOnTarget(Qt::MouseButton button)
    {
        evaluateInPage(browser_->view(), "seen = []; true");
        clickElement(browser_->view(), "target", button);
        clickElement(browser_->view(), "sentinel", Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return seen().contains("sentinel:click:0"); })) << seen().join(' ').toStdString();
        return seen().filter(QRegularExpression("^target:"));
    }

    QWidget window_;
    LocalHttpServer server_;
    QTreeWidget *tree_ = nullptr;
    std::unique_ptr<WebEngineBrowser> browser_;
};

TEST_F(RightClickTest, OnlyTheHookKeepsRightClicksFromThePage)
{
    struct Row {
        const char *name;
        bool hooked;
        Qt::MouseButton button;
        QStringList expected;
    };
    const Row rows[] = {
        // Without the hook the click reaches the page's scripts; so the rows below could fail.
        { "right click, no hook", false, Qt::RightButton,
            { "target:mousedown:2", "target:contextmenu:2", "target:mouseup:2", "target:auxclick:2" } },
        { "right click, hooked", true, Qt::RightButton, {} },
        { "left click, hooked", true, Qt::LeftButton, { "target:mousedown:0", "target:mouseup:0", "target:click:0" } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<BrowserRightClickHook> hook;
        if (row.hooked)
            hook = std::make_unique<BrowserRightClickHook>(browser_->view());
        EXPECT_EQ(pageEventsOnTarget(row.button), row.expected);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(RightClickTest, WidgetsBesideTheBrowserStillGetRightClicks)
{
    BrowserRightClickHook hook(browser_->view());
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy menuRequests(tree_, &QWidget::customContextMenuRequested);
    clickThroughWindow(tree_->viewport(), QPoint(20, 10), Qt::RightButton);
    EXPECT_TRUE(waitUntil([&] { return menuRequests.count() == 1; }));
}

} // namespace
