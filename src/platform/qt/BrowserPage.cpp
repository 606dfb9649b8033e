// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserPage.h"

#include "PageScripts.h"

#include <QUuid>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// Added to the creation token when the document has loaded.
constexpr QLatin1String documentLoadedSuffix("-loaded");

// Schemes the engine loads itself. A link to any other scheme would leave the program (a mail program,
// another application) and is never loaded here.
bool isEngineScheme(const QString &scheme)
{
    static const QString schemes[] = { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
        QStringLiteral("data"), QStringLiteral("about"), QStringLiteral("blob"), QStringLiteral("filesystem"),
        QStringLiteral("qrc"), QStringLiteral("chrome-error") };
    for (const QString &known : schemes) {
        if (scheme.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

BrowserPage::BrowserPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
    , documentCreatedToken_(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    connect(this, &QWebEnginePage::newWindowRequested, this, &BrowserPage::openInPlace);
    watchDocumentCreation();
}

bool BrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame && type != NavigationTypeRedirect && url != inPlaceLoad_)
        inPlaceLoad_.clear();
    if (!isEngineScheme(url.scheme())) {
        // Only a link the user follows in the page itself is reported; frames and scripts get nothing.
        if (isMainFrame && type == NavigationTypeLinkClicked)
            emit foreignAddressFollowed(url);
        return false;
    }
    emit navigationRequested(url, isMainFrame, type == NavigationTypeReload);
    return true;
}

QWebEnginePage *BrowserPage::createWindow(WebWindowType)
{
    return nullptr;
}

void BrowserPage::javaScriptConsoleMessage(
    JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber, const QString &sourceId)
{
    if (message == documentCreatedToken_) {
        inPlaceLoad_.clear();
        emit documentCreated();
        return;
    }
    if (message == documentCreatedToken_ + documentLoadedSuffix) {
        emit documentLoaded();
        return;
    }
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceId);
}

void BrowserPage::javaScriptAlert(const QUrl &securityOrigin, const QString &message)
{
    dialogs_.alert(securityOrigin, message);
}

bool BrowserPage::javaScriptConfirm(const QUrl &securityOrigin, const QString &message)
{
    return dialogs_.confirm(securityOrigin, message);
}

bool BrowserPage::javaScriptPrompt(
    const QUrl &securityOrigin, const QString &message, const QString &proposed, QString *result)
{
    return dialogs_.prompt(securityOrigin, message, proposed, result);
}

void BrowserPage::openInPlace(QWebEngineNewWindowRequest &request)
{
    // The request stays unhandled, so the engine drops the contents it prepared for the new window.
    if (!inPlaceLoad_.isEmpty())
        return;
    const QUrl url = request.requestedUrl();
    inPlaceLoad_ = url;
    emit openingNewWindowInPlace(url);
    load(url);
}

// A reload changes no address, so the engine gives no sign when the new document starts to show; a script
// run at the creation of every main-frame document gives one, and another when that document has loaded.
void BrowserPage::watchDocumentCreation()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("lesarium-document-created"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(pageScriptCall(u"announce-document", u"announceDocument",
        { documentCreatedToken_, documentCreatedToken_ + documentLoadedSuffix }));
    scripts().insert(script);
}
