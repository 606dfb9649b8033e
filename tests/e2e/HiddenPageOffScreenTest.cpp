// SPDX-License-Identifier: GPL-3.0-or-later
// A page saved unseen stays off screen: while it loads and is saved, and after, the X server maps no window
// of the program but the one the test shows, and Qt counts none of them as shown. The page itself still
// counts as seen: it is visible to its own scripts, draws its frames and fires its observers.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "platform/HiddenPage.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Reports to the server what the page sees of itself: its visibility at the start and on every change, its
// second drawn frame, and a box seen by an observer.
const QByteArray SelfReportingPage = R"(<html><head><title>Unsichtbar</title></head>
<body style="height: 3000px"><div id="kasten" style="height: 50px">Kasten</div><script>
const report = () => fetch('/zustand-' + document.visibilityState);
report();
document.addEventListener('visibilitychange', report);
requestAnimationFrame(() => requestAnimationFrame(() => fetch('/gezeichnet')));
new IntersectionObserver(entries => { if (entries[0].isIntersecting) fetch('/gesehen'); })
    .observe(document.getElementById('kasten'));
</script></body></html>)";

class XServer {
public:
    XServer()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool connected() const { return xcb_connection_has_error(connection_) == 0; }

    bool mapped(WId window) const
    {
        xcb_get_window_attributes_reply_t *reply = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, static_cast<xcb_window_t>(window)), nullptr);
        const bool mapped = reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
        std::free(reply);
        return mapped;
    }

private:
    xcb_connection_t *connection_;
};

// The program's top-level windows with a window on the X server, other than the one shown on purpose, that
// the server has mapped or Qt counts as shown.
QStringList windowsOnScreen(const XServer &x, const QWindow *shown)
{
    QStringList found;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window == shown || !window->handle())
            continue;
        const bool mapped = x.mapped(window->winId());
        if (mapped || window->isVisible())
            found << QStringLiteral("%1 %2x%3 at %4,%5%6")
                         .arg(QString::fromLatin1(window->metaObject()->className()))
                         .arg(window->width())
                         .arg(window->height())
                         .arg(window->x())
                         .arg(window->y())
                         .arg(mapped ? QStringLiteral(", mapped") : QString());
    }
    return found;
}

TEST(HiddenPageOffScreen, NoWindowAppearsWhileAPageIsSavedUnseenYetThePageCountsAsSeen)
{
    const XServer x;
    ASSERT_TRUE(x.connected());
    LocalHttpServer server;
    server.setPage(QStringLiteral("/unsichtbar"), SelfReportingPage);
    QWidget window;
    WebEngineBrowser browser(&window);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && x.mapped(window.winId()); }));

    std::unique_ptr<HiddenPage> hidden = browser.createHiddenPage();
    ASSERT_TRUE(hidden);
    QTemporaryDir folder;
    std::optional<HiddenPage::Result> result;
    hidden->save(
        server.url(QStringLiteral("/unsichtbar")).toString(), folder.path().toStdString(), { 10000, 20000, 1000 },
        [](const QString &) { return QStringLiteral("unsichtbar.htm"); },
        [&](const HiddenPage::Result &done) { result = done; });
    // Looked at every few milliseconds while the page loads, settles and is written.
    QStringList seen;
    const auto look = [&] {
        for (const QString &found : windowsOnScreen(x, window.windowHandle())) {
            if (!seen.contains(found))
                seen << found;
        }
    };
    ASSERT_TRUE(waitUntil([&] {
        look();
        return result.has_value();
    }));
    EXPECT_EQ(result->outcome, HiddenPage::Outcome::Saved);
    const auto asked = [&](const char *path) { return server.requestCount(QString::fromLatin1(path)); };
    const auto drawnAndObserved = [&] {
        look();
        return asked("/gezeichnet") > 0 && asked("/gesehen") > 0;
    };
    EXPECT_TRUE(waitUntil(drawnAndObserved)) << "frames " << asked("/gezeichnet") << ", observed " << asked("/gesehen");
    EXPECT_GE(asked("/zustand-visible"), 1);
    EXPECT_EQ(asked("/zustand-hidden"), 0);
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QStringLiteral("; ")).toStdString();

    // Nor once the page is gone.
    hidden.reset();
    settle(200);
    const QStringList after = windowsOnScreen(x, window.windowHandle());
    EXPECT_TRUE(after.isEmpty()) << after.join(QStringLiteral("; ")).toStdString();
}

} // namespace
