// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page inside the browser: reports every navigation it lets through, refuses addresses of schemes the
// engine does not load itself, and opens content meant for a new window in itself.

#include "PageDialogWaiter.h"

#include <QWebEnginePage>

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile *profile, QObject *parent);
    // Brings the page's dialogs to the reader.
    PageDialogWaiter &dialogs() { return dialogs_; }

signals:
    // A navigation of the main frame or of a frame is about to start; it is allowed.
    void navigationRequested(const QUrl &url, bool isMainFrame, bool isReload);
    // A link of the page leads to an address of a foreign scheme (mailto: ...); it was refused, nothing loads.
    void foreignAddressFollowed(const QUrl &url);
    // Content asked for a new window; the address is loaded in this page right after this signal. While that
    // load replaces the page that asked, further requests of that page are dropped and not signalled.
    void openingNewWindowInPlace(const QUrl &url);
    // The main frame has made its new document (it is about to show it).
    void documentCreated();
    // The main frame's document has loaded, with its pictures, styles and frames (its load event).
    void documentLoaded();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    // No new window is ever made. Handing back this page instead would replace its contents and lose its history.
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber, const QString &sourceId) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(
        const QUrl &securityOrigin, const QString &message, const QString &proposed, QString *result) override;

private:
    void openInPlace(QWebEngineNewWindowRequest &request);
    void watchDocumentCreation();

    // Written by a script of the page's hidden world when the main frame's document is created, and with
    // documentLoadedSuffix when it has loaded; the page's own scripts cannot read it, so they cannot fake either.
    QString documentCreatedToken_;
    // The new window's address while it loads in place of the page that asked for it. That page is on its way
    // out: a script of it opening windows in a loop would otherwise push one address after another into the
    // browser, each cancelling the one before, and keep the page alive to go on. A new document or another
    // navigation of the main frame ends the wait.
    QUrl inPlaceLoad_;
    PageDialogWaiter dialogs_;
};
