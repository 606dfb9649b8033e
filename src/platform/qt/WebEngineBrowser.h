// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's browser over QtWebEngine: a view in the parent widget, a private off-the-record profile
// with the offline switch, and the engine's load signals turned into the program's browser events.
//
// Events of one main-frame load: BeforeNavigate2, NavigateComplete2 when the new document commits
// (ReadyState 3), DocumentComplete when it has loaded (ReadyState 4). A failed load shows the engine's
// error page and reports the same way. A reload reports NavigateComplete2 when its new document is created;
// a load that commits nothing new (the same address again) reports it just before DocumentComplete.
// A load ended by Stop() reports DocumentComplete when its document had committed, and NavigateAbandoned when
// it had not; so does a navigation that shows nothing new (a download, an empty answer): the previous page
// then stays, complete. Files the browser cannot show are offered through FileDownloadRequested.
// Frames report nothing: their navigations, early or late, belong to the page. A link to a scheme the
// engine does not load (mailto: ...) loads nothing and reports ForeignAddress only.
// A move inside the document that makes a history entry (an anchor, a pushed state, back or forward onto
// one) reports NavigateComplete2 and DocumentComplete without BeforeNavigate2.
// Every new document of the main frame, a reload's too, reports DocumentCreated. The page's questions go to
// PageDialogRequested and hold the page until they are answered; its request to be printed does not hold it.

#include "platform/WebBrowser.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

class BrowserPage;
class OfflineRequestInterceptor;
class PagePrinter;
class QAuthenticator;
class QWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;
class WebEngineDocument;

class WebEngineBrowser : public QObject, public WebBrowser {
    Q_OBJECT
public:
    // With a storage name the browser keeps cookies and cache between runs, in the user's data folder
    // under that name; without one it forgets them when it is closed.
    explicit WebEngineBrowser(QWidget *parent, const QString &storageName = QString());
    ~WebEngineBrowser() override;

    QWidget *view() const override;
    void setEvents(WebBrowserEvents *events) override;
    void endPageDialogs(const std::function<void()> &then) override;

    // An absolute file path opens as a local file; anything else is taken as a web address.
    // Throws BrowserError for an empty or unusable address.
    void Navigate(const QString &urlOrPath) override;
    void GoBack() override;
    void GoForward() override;
    // Level 3 reloads bypassing the cache; every other level reloads normally.
    void Refresh2(int level) override;
    void Stop() override;

    bool Offline() const override;
    void setOffline(bool offline) override;
    bool RegisterAsBrowser() const override;
    void setRegisterAsBrowser(bool registered) override;
    int ReadyState() const override;
    bool isReloading() const override;
    LoadResult loadResult() const override { return loadResult_; }
    // The engine keeps the zoom for the pages that follow, whatever their site.
    double zoomFactor() const override;
    void setZoomFactor(double zoom) override;

    // Waits up to a few seconds for the page's answer; throws BrowserError when none comes.
    QStringList documentLinks() override;
    // Gives up after the same few seconds; an answer that comes later is dropped.
    void readDocumentLinks(LinksAnswer done) override;
    std::unique_ptr<HiddenPage> createHiddenPage() override;

    BrowserDocument *Document() override;
    // Printing: on the default printer without asking; the job then runs on its own and ends with
    // PrintFinished (and printFinished). A PDF on screen goes to the printer as the file itself. Throws
    // BrowserError without a document or printer, or while a job runs.
    // Save-As: the dialog opens in the working directory. Saving waits for the engine without handling the
    // user's input meanwhile; a save that fails, leaves no file or does not finish within a minute throws
    // BrowserError. A PDF on screen is saved as the file itself, its name ending in ".pdf". A page saved into the
    // Save-As folder shares the files an earlier copy there holds (CopySharing).
    void ExecWB(int command, int option) override;
    void setSaveAsFolder(const std::filesystem::path &folder) override { saveAsFolder_ = folder; }
signals:
    void printFinished(bool success);

private:
    void onNavigationRequested(const QUrl &url, bool isMainFrame, bool isReload);
    void onDocumentCreated();
    void onDocumentLoaded();
    void onUrlChanged(const QUrl &url);
    void askLogin(const LoginRequest &request, QAuthenticator &login);
    void onDownloadRequested(QWebEngineDownloadRequest *download);
    void onLoadingChanged(const QWebEngineLoadingInfo &info);
    void commit(const QUrl &url);
    void complete();
    void rememberHistoryPlace();
    bool historyPlaceChanged() const;
    void leavePage(std::function<void()> load);
    void discardPage();
    void saveAs();
    void savePage(const QString &file);
    // The saved copy's files that an earlier copy of the same paper holds become links to that copy's files.
    void shareWithEarlierCopies(const std::filesystem::path &page) const;
    // Whether the document on screen is a PDF in the engine's viewer; a page that does not say counts as none.
    bool showsPdf();
    // The shown file's bytes as the engine fetches them again (from its cache, with the page's login).
    void fetchShownFile(const QString &target);
    QByteArray shownPdf();

    // Declared in the order they must outlive each other: the profile needs its interceptor, the page its profile.
    // The profile's keeps local pages to themselves for every page of the profile; the offline switch is the
    // shown page's own, so that pages loaded unseen in the same profile are not blocked by it.
    std::unique_ptr<OfflineRequestInterceptor> localRules_;
    std::unique_ptr<OfflineRequestInterceptor> interceptor_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::unique_ptr<BrowserPage> page_;
    QPointer<QWebEngineView> view_;
    std::unique_ptr<WebEngineDocument> document_;
    std::unique_ptr<PagePrinter> printer_;
    // The off-screen window of the pages loaded unseen, while any of them lives.
    std::weak_ptr<QWidget> hiddenShelf_;
    WebBrowserEvents *events_ = nullptr;

    int readyState_ = ReadyStateUninitialized;
    bool loading_ = false;
    // The current main-frame load has shown its new document (NavigateComplete2 was reported).
    bool committed_ = false;
    bool hasDocument_ = false;
    // The current or last main-frame load is a reload of the document on screen.
    bool reloading_ = false;
    // The address of the last main-frame navigation let through, until a document of that address shows.
    QUrl requested_;
    // A new document showed after the engine had reported its load as ended (a page loaded in place of a new
    // window when the page that asked had just finished): no end of its load comes, its load event ends it.
    bool unreportedLoad_ = false;
    int historyIndex_ = -1;
    int historyCount_ = 0;
    // Expires first when the browser goes, so that no answer arrives after it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool registerAsBrowser_ = false;
    // A command fetches the shown file; its download is not the reader's.
    bool fetchingFile_ = false;
    LoadResult loadResult_;
    std::filesystem::path saveAsFolder_;
};
