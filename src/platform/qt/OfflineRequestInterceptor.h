// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's offline switch: while set, no request for a network address leaves the browser.
// Always: a page loaded from a local file fetches nothing from the network (no picture, script, frame or
// request of its scripts), so nothing it holds can be sent out, its scripts read no local file, and it
// loads no local file outside its own folder; following one of its links stays possible.

#include <QWebEngineUrlRequestInterceptor>

class OfflineRequestInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    bool isOffline() const { return offline_; }
    void setOffline(bool offline) { offline_ = offline; }

    // Blocks http, https, ws, wss and ftp while offline and for the parts of local pages; local files and
    // the engine's own pages pass.
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    bool offline_ = false;
};
