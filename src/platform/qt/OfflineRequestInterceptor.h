#pragma once
// The browser's offline switch: while set, no request for a network address leaves the browser.

#include <QWebEngineUrlRequestInterceptor>

class OfflineRequestInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    bool isOffline() const { return offline_; }
    void setOffline(bool offline) { offline_ = offline; }

    // Blocks http, https, ws, wss and ftp while offline; local files and the engine's own pages pass.
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    bool offline_ = false;
};
