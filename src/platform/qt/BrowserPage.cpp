#include "BrowserPage.h"

#include <QWebEngineNewWindowRequest>

BrowserPage::BrowserPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::newWindowRequested, this, &BrowserPage::openInPlace);
}

bool BrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    emit navigationRequested(url, isMainFrame);
    return true;
}

QWebEnginePage *BrowserPage::createWindow(WebWindowType)
{
    return nullptr;
}

void BrowserPage::openInPlace(QWebEngineNewWindowRequest &request)
{
    // The request stays unhandled, so the engine drops the contents it prepared for the new window.
    const QUrl url = request.requestedUrl();
    emit openingNewWindowInPlace(url);
    load(url);
}
