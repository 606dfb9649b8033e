// SPDX-License-Identifier: GPL-3.0-or-later
// The QtWebEngine browser against pages of a local server: the events of each kind of load, history ends,
// the offline switch, the document's links and the engine's own error pages.

#include "platform/qt/WebEngineBrowser.h"

#include "BrowserEventRecorder.h"
#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QByteArray pageA = "<html><head><title>A</title></head><body>"
                         "<p><a id='toB' href='/b'>Seite B</a></p>"
                         "<p><a id='blankB' href='/b' target='_blank'>Seite B im neuen Fenster</a></p>"
                         "</body></html>";
const QByteArray pageB = "<html><head><title>B</title></head><body>Seite B</body></html>";

BrowserEvent event(const char *name, const QString &url, int readyState)
{
    return { QString::fromLatin1(name), url, readyState };
}

// The events of one load of a document at the address.
std::vector<BrowserEvent> loadEvents(const QString &url)
{
    return { event("BeforeNavigate2", url, WebBrowser::ReadyStateLoading),
        event("NavigateComplete2", url, WebBrowser::ReadyStateInteractive),
        event("DocumentComplete", url, WebBrowser::ReadyStateComplete) };
}

class WebEngineBrowserTest : public testing::Test {
protected:
    void SetUp() override
    {
        server_.setPage("/a", pageA);
        server_.setPage("/b", pageB);
        window_.resize(800, 600);
        auto *layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = std::make_unique<WebEngineBrowser>(&window_);
        layout->addWidget(browser_->view());
        recorder_ = std::make_unique<BrowserEventRecorder>(*browser_);
        browser_->setEvents(recorder_.get());
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Loads the address and waits until it is complete; the events so far are then forgotten.
    void load(const QString &address)
    {
        recorder_->clear();
        browser_->Navigate(address);
        ASSERT_TRUE(recorder_->waitForDocumentComplete()) << address.toStdString();
        recorder_->clear();
    }
    QString url(const QString &path) const { return server_.url(path).toString(); }
    QString shownUrl() const { return pageOf(browser_->view())->url().toString(); }

    QWidget window_;
    LocalHttpServer server_;
    QTemporaryDir folder_;
    std::unique_ptr<WebEngineBrowser> browser_;
    std::unique_ptr<BrowserEventRecorder> recorder_;
};

TEST_F(WebEngineBrowserTest, EachWayOfLoadingReportsBeforeCommitAndCompletion)
{
    const QString localPath = folder_.filePath("lokal.htm");
    QFile localFile(localPath);
    ASSERT_TRUE(localFile.open(QIODevice::WriteOnly));
    localFile.write(pageB);
    localFile.close();

    struct Row {
        const char *name;
        std::function<void()> action;
        QString expectedUrl;
    };
    const Row rows[] = {
        { "web address", [&] { browser_->Navigate(url("/b")); }, url("/b") },
        { "local file path", [&] { browser_->Navigate(localPath); }, QUrl::fromLocalFile(localPath).toString() },
        { "link clicked", [&] { clickElement(browser_->view(), "toB"); }, url("/b") },
        { "reload", [&] { browser_->Refresh2(1); }, url("/a") },
        { "same address again", [&] { browser_->Navigate(url("/a")); }, url("/a") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        load(url("/a"));
        row.action();
        ASSERT_TRUE(recorder_->waitForDocumentComplete());
        EXPECT_EQ(recorder_->events(), loadEvents(row.expectedUrl));
        EXPECT_EQ(browser_->ReadyState(), WebBrowser::ReadyStateComplete);
    }
    EXPECT_EQ(server_.requestCount("/a"), 7); // five loads, one reload, the same address once more
}

TEST_F(WebEngineBrowserTest, NewWindowContentOpensInTheSameViewAndKeepsTheHistory)
{
    load(url("/a"));
    clickElement(browser_->view(), "blankB");
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    std::vector<BrowserEvent> expected { event("NewWindow2", url("/b"), WebBrowser::ReadyStateComplete) };
    for (const BrowserEvent &loadEvent : loadEvents(url("/b")))
        expected.push_back(loadEvent);
    EXPECT_EQ(recorder_->events(), expected);
    EXPECT_EQ(shownUrl(), url("/b"));

    recorder_->clear();
    browser_->GoBack();
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(), loadEvents(url("/a")));
}

TEST_F(WebEngineBrowserTest, CallsNeedingAPageThrowBeforeTheFirstPage)
{
    EXPECT_THROW(browser_->GoBack(), BrowserError);
    EXPECT_THROW(browser_->GoForward(), BrowserError);
    EXPECT_THROW(browser_->documentLinks(), BrowserError);
    EXPECT_THROW(browser_->Navigate(""), BrowserError);
    EXPECT_EQ(browser_->ReadyState(), WebBrowser::ReadyStateUninitialized);
}

TEST_F(WebEngineBrowserTest, BackAndForwardThrowOnlyAtTheEndsOfTheHistory)
{
    load(url("/a"));
    EXPECT_THROW(browser_->GoBack(), BrowserError);
    load(url("/b"));
    EXPECT_THROW(browser_->GoForward(), BrowserError);

    browser_->GoBack();
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(), loadEvents(url("/a")));
    EXPECT_THROW(browser_->GoBack(), BrowserError);

    recorder_->clear();
    browser_->GoForward();
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(), loadEvents(url("/b")));
    EXPECT_THROW(browser_->GoForward(), BrowserError);
}

TEST_F(WebEngineBrowserTest, BackReachesAPageLeftByAScript)
{
    // The engine skips such pages on its own Back; the browser's history step must not.
    load(url("/a"));
    evaluateInPage(browser_->view(), "document.getElementById('toB').click(); true");
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    recorder_->clear();
    browser_->GoBack();
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(), loadEvents(url("/a")));
}

TEST_F(WebEngineBrowserTest, StopAfterTheDocumentShowedCompletesIt)
{
    LocalHttpServer::Resource slow;
    slow.body = "<html><body><p>Anfang der Seite</p>";
    slow.holdMs = 60000;
    slow.tail = "</body></html>";
    server_.setResource("/slow", slow);
    load(url("/a"));

    browser_->Navigate(url("/slow"));
    ASSERT_TRUE(waitUntil([&] { return recorder_->count("NavigateComplete2") == 1; }));
    browser_->Stop();
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(), loadEvents(url("/slow")));
    EXPECT_EQ(browser_->ReadyState(), WebBrowser::ReadyStateComplete);
}

TEST_F(WebEngineBrowserTest, NavigationsThatShowNothingNewReportOnlyTheirStart)
{
    LocalHttpServer::Resource unanswered;
    unanswered.delayMs = 60000;
    server_.setResource("/unanswered", unanswered);
    LocalHttpServer::Resource download;
    download.body = "PK";
    download.contentType = "application/zip";
    download.extraHeaders = { { "Content-Disposition", "attachment; filename=ausgabe.zip" } };
    server_.setResource("/ausgabe.zip", download);
    LocalHttpServer::Resource noContent;
    noContent.status = 204;
    server_.setResource("/leer", noContent);

    struct Row {
        const char *name;
        const char *path;
        bool stopped;
    };
    const Row rows[] = {
        { "stopped before the answer", "/unanswered", true },
        { "download", "/ausgabe.zip", false },
        { "empty answer", "/leer", false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        load(url("/a"));
        browser_->Navigate(url(row.path));
        ASSERT_TRUE(waitUntil([&] { return server_.requestCount(row.path) == 1; }));
        if (row.stopped) {
            EXPECT_EQ(browser_->ReadyState(), WebBrowser::ReadyStateLoading);
            browser_->Stop();
        }
        ASSERT_TRUE(waitUntil([&] { return !pageOf(browser_->view())->isLoading(); }));
        settle(500);
        EXPECT_EQ(recorder_->events(), std::vector { event("BeforeNavigate2", url(row.path), 1) });
        // The previous page stays, complete.
        EXPECT_EQ(browser_->ReadyState(), WebBrowser::ReadyStateComplete);
        EXPECT_EQ(shownUrl(), url("/a"));
    }
}

TEST_F(WebEngineBrowserTest, FramesReportNothingOfTheirOwn)
{
    server_.setPage("/frames", "<html><body><iframe src='/b'></iframe><iframe src='/a'></iframe></body></html>");
    browser_->Navigate(url("/frames"));
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    settle(300);
    EXPECT_EQ(recorder_->events(), loadEvents(url("/frames")));
    EXPECT_EQ(server_.requestCount("/b"), 1);
}

TEST_F(WebEngineBrowserTest, MovesInsideTheDocumentReportOnlyNewHistoryEntries)
{
    load(url("/a"));
    // Rewriting the address keeps the entry: nothing to report.
    evaluateInPage(browser_->view(), "history.replaceState(null, '', '/a?neu'); true");
    // An anchor makes a new entry.
    evaluateInPage(browser_->view(), "location.hash = 'unten'; true");
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(),
        (std::vector {
            event("NavigateComplete2", url("/a?neu#unten"), 3), event("DocumentComplete", url("/a?neu#unten"), 4) }));

    recorder_->clear();
    browser_->GoBack();
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(),
        (std::vector { event("NavigateComplete2", url("/a?neu"), 3), event("DocumentComplete", url("/a?neu"), 4) }));
    EXPECT_EQ(server_.requestCount("/a"), 1);
}

TEST_F(WebEngineBrowserTest, OfflineNoRequestLeavesButLocalFilesLoad)
{
    LocalHttpServer::Resource picture;
    picture.body = "png";
    picture.contentType = "image/png";
    server_.setResource("/bild.png", picture);
    const QString localPath = folder_.filePath("offline.htm");
    QFile localFile(localPath);
    ASSERT_TRUE(localFile.open(QIODevice::WriteOnly));
    localFile.write("<html><body><p id='text'>Gespeicherte Seite</p><img src='" + url("/bild.png").toUtf8()
        + "'><iframe src='" + url("/b").toUtf8() + "'></iframe></body></html>");
    localFile.close();

    browser_->setOffline(true);
    EXPECT_TRUE(browser_->Offline());
    browser_->Navigate(url("/a"));
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    browser_->Navigate(localPath);
    ASSERT_TRUE(recorder_->waitForDocumentComplete(2));
    EXPECT_EQ(recorder_->events().back(), event("DocumentComplete", QUrl::fromLocalFile(localPath).toString(), 4));
    EXPECT_EQ(evaluateInPage(browser_->view(), "document.getElementById('text').textContent").toString(),
        "Gespeicherte Seite");
    settle(500);
    EXPECT_EQ(server_.requestedPaths(), QStringList());

    // Back online the same web page reaches the server, so the gate above was the offline switch.
    browser_->setOffline(false);
    EXPECT_FALSE(browser_->Offline());
    browser_->Navigate(url("/a"));
    ASSERT_TRUE(recorder_->waitForDocumentComplete(3));
    EXPECT_EQ(server_.requestCount("/a"), 1);
}

TEST_F(WebEngineBrowserTest, DocumentLinksGivesEveryLinkTargetInDocumentOrder)
{
    server_.setPage("/links",
        "<html><body><a href='/a'>eins</a> <a name='anker'>ohne Ziel</a>"
        " <a href='https://example.org/x?y=1#z'>zwei</a> <a href='mailto:redaktion@example.org'>Post</a>"
        " <map name='karte'><area href='b' shape='rect' coords='0,0,5,5'></map>"
        " <a href='javascript:void(0)'>Skript</a></body></html>");
    load(url("/links"));
    const QStringList expected { url("/a"), "https://example.org/x?y=1#z", "mailto:redaktion@example.org", url("/b"),
        "javascript:void(0)" };
    EXPECT_EQ(browser_->documentLinks(), expected);
}

TEST_F(WebEngineBrowserTest, TheEngineErrorPageIsGerman)
{
    browser_->Navigate("http://127.0.0.1:1/");
    ASSERT_TRUE(recorder_->waitForDocumentComplete());
    EXPECT_EQ(recorder_->events(), loadEvents("http://127.0.0.1:1/"));
    const QString text = pageText(browser_->view());
    EXPECT_TRUE(text.contains("Die Website ist nicht erreichbar")) << text.toStdString();
}

} // namespace
