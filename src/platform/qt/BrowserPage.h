#pragma once
// The page inside the browser: accepts every navigation, reports it, and opens content meant for a new
// window in itself.

#include <QWebEnginePage>

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile *profile, QObject *parent);

signals:
    // A navigation of the main frame or of a frame is about to start; it is always allowed.
    void navigationRequested(const QUrl &url, bool isMainFrame);
    // Content asked for a new window; the address is loaded in this page right after this signal.
    void openingNewWindowInPlace(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    // No new window is ever made. Handing back this page instead would replace its contents and lose its history.
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    void openInPlace(QWebEngineNewWindowRequest &request);
};
