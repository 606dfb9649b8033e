// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngineBrowser.h"

#include "BrowserFocusKeeper.h"
#include "BrowserFullScreen.h"
#include "BrowserPage.h"
#include "BrowserZoomWheel.h"
#include "EngineLoadResult.h"
#include "HiddenEnginePage.h"
#include "OfflineRequestInterceptor.h"
#include "PageCompletion.h"
#include "PageFileFetch.h"
#include "PagePermissions.h"
#include "PagePrinter.h"
#include "PageScriptWait.h"
#include "SaveAsDialog.h"
#include "WebEngineDocument.h"
#include "WebEngineSetup.h"
#include "platform/CopySharing.h"
#include "platform/PathText.h"
#include "platform/SaveAsName.h"
#include "platform/SiteName.h"
#include "platform/WrittenCopy.h"

#include <QAuthenticator>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// How long documentLinks() waits for the page; a live page answers within milliseconds.
constexpr int documentAnswerTimeoutMs = 5000;
// How long a save of the page may take; a page saves within a second or two.
constexpr int saveTimeoutMs = 60000;
// How long fetching a PDF the browser shows may take: an e-paper edition of many pages over a slow line.
constexpr int pdfFetchTimeoutMs = 300000;
// How long the page may take to say whether it is a PDF; it answers within milliseconds unless it is stuck.
constexpr int pdfQuestionTimeoutMs = 2000;

QUrl addressFor(const QString &urlOrPath)
{
    const QString text = urlOrPath.trimmed();
    if (QDir::isAbsolutePath(text))
        return QUrl::fromLocalFile(text);
    return QUrl::fromUserInput(text);
}

const QString linksScript = QStringLiteral("Array.from(document.links).map(String)");

std::optional<DownloadFailure> failureOf(const QWebEngineDownloadRequest &download)
{
    using Request = QWebEngineDownloadRequest;
    if (download.state() == Request::DownloadCompleted)
        return std::nullopt;
    switch (download.interruptReason()) {
    case Request::FileFailed:
    case Request::FileAccessDenied:
    case Request::FileNoSpace:
    case Request::FileNameTooLong:
    case Request::FileTooLarge:
    case Request::FileTransientError:
    case Request::FileBlocked:
    case Request::FileTooShort:
        return DownloadFailure::File;
    case Request::NetworkFailed:
    case Request::NetworkTimeout:
    case Request::NetworkDisconnected:
    case Request::NetworkServerDown:
    case Request::NetworkInvalidRequest:
        return DownloadFailure::Network;
    case Request::ServerFailed:
    case Request::ServerBadContent:
    case Request::ServerUnauthorized:
    case Request::ServerCertProblem:
    case Request::ServerForbidden:
    case Request::ServerUnreachable:
        return DownloadFailure::Server;
    default:
        break;
    }
    if (download.state() != Request::DownloadCancelled && download.interruptReason() != Request::UserCanceled)
        return DownloadFailure::Other;
    // The program never cancels an accepted download; the engine does when it cannot make the file there.
    const QFileInfo folder(download.downloadDirectory());
    return folder.isDir() && folder.isWritable() ? DownloadFailure::Cancelled : DownloadFailure::File;
}

std::optional<QStringList> linksFrom(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList links;
    for (const QVariant &link : value.toList())
        links << link.toString();
    return links;
}

} // namespace

WebEngineBrowser::WebEngineBrowser(QWidget *parent, const QString &storageName)
    : localRules_(std::make_unique<OfflineRequestInterceptor>())
    , interceptor_(std::make_unique<OfflineRequestInterceptor>())
{
    prepareWebEngine();
    profile_ = storageName.isEmpty() ? std::make_unique<QWebEngineProfile>()
                                     : std::make_unique<QWebEngineProfile>(storageName);
    profile_->setUrlRequestInterceptor(localRules_.get());
    keepLocalPagesToThemselves(*profile_->settings());
    showPdfInBrowser(*profile_->settings());
    askForGerman(*profile_);
    page_ = std::make_unique<BrowserPage>(profile_.get(), nullptr);
    page_->setUrlRequestInterceptor(interceptor_.get());
    view_ = new QWebEngineView(parent);
    view_->setPage(page_.get());
    new BrowserFocusKeeper(view_);
    new BrowserZoomWheel(view_, [this](int notches) {
        if (events_)
            events_->ZoomWheel(notches);
    });
    refusePermissionRequests(*page_);
    // A child of the browser: it goes after the view, which the destructor deletes wherever it is.
    new BrowserFullScreen(*page_, *view_, this);
    document_ = std::make_unique<WebEngineDocument>(page_.get(), view_);
    printer_ = std::make_unique<PagePrinter>(page_.get());
    connect(printer_.get(), &PagePrinter::finished, this, [this](const std::optional<QString> &failure) {
        emit printFinished(!failure);
        if (events_)
            events_->PrintFinished(failure);
    });

    connect(page_.get(), &BrowserPage::navigationRequested, this, &WebEngineBrowser::onNavigationRequested);
    connect(page_.get(), &BrowserPage::documentCreated, this, &WebEngineBrowser::onDocumentCreated);
    connect(page_.get(), &BrowserPage::documentLoaded, this, &WebEngineBrowser::onDocumentLoaded);
    connect(page_.get(), &BrowserPage::foreignAddressFollowed, this, [this](const QUrl &url) {
        if (events_)
            events_->ForeignAddress(url.toString());
    });
    connect(page_.get(), &BrowserPage::openingNewWindowInPlace, this, [this](const QUrl &url) {
        if (events_)
            events_->NewWindow2(url.toString());
    });
    // An untrusted certificate is never accepted; the load fails and says why.
    connect(page_.get(), &QWebEnginePage::certificateError, this,
        [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    connect(page_.get(), &QWebEnginePage::printRequested, this, [this] {
        page_->dialogs().askToPrint(page_->url(), [this] {
            if (events_)
                events_->PrintRequested();
        });
    });
    connect(page_.get(), &QWebEnginePage::authenticationRequired, this, [this](const QUrl &url, QAuthenticator *login) {
        askLogin(
            { siteOf(url, SiteForm::Origin), login->realm(), false, url.scheme() == QLatin1String("https") }, *login);
    });
    connect(page_.get(), &QWebEnginePage::proxyAuthenticationRequired, this,
        [this](const QUrl &, QAuthenticator *login, const QString &proxyHost) {
            askLogin({ proxyHost, login->realm(), true, false }, *login);
        });
    connect(profile_.get(), &QWebEngineProfile::downloadRequested, this, &WebEngineBrowser::onDownloadRequested);
    connect(page_.get(), &QWebEnginePage::urlChanged, this, &WebEngineBrowser::onUrlChanged);
    connect(page_.get(), &QWebEnginePage::loadingChanged, this, &WebEngineBrowser::onLoadingChanged);
}

WebEngineBrowser::~WebEngineBrowser()
{
    alive_.reset();
    events_ = nullptr;
    page_->disconnect(this);
    page_->dialogs().setEvents(nullptr);
    page_->dialogs().refuseAll();
    // A page caught in a script loop would keep its process busy after it has gone.
    if (page_->dialogs().pageHeld())
        discardPage();
    // The find dialog searches the page; it goes before the page does.
    document_.reset();
    // Without its page the view would make a default one; it goes first.
    delete view_.data();
}

QWidget *WebEngineBrowser::view() const
{
    return view_;
}

void WebEngineBrowser::setEvents(WebBrowserEvents *events)
{
    events_ = events;
    page_->dialogs().setEvents(events);
}

void WebEngineBrowser::endPageDialogs(const std::function<void()> &then)
{
    page_->dialogs().refuseAll();
    page_->dialogs().afterDialog(then);
}

void WebEngineBrowser::Navigate(const QString &urlOrPath)
{
    const QUrl url = addressFor(urlOrPath);
    if (!url.isValid())
        throw BrowserError("unusable address: " + urlOrPath.toStdString());
    leavePage([this, url] {
        reloading_ = false;
        page_->load(url);
    });
}

void WebEngineBrowser::GoBack()
{
    // The history's own step, unlike the page's Back action, also reaches entries a script added.
    if (!page_->history()->canGoBack())
        throw BrowserError("no page behind");
    leavePage([this] {
        reloading_ = false;
        page_->history()->back();
    });
}

void WebEngineBrowser::GoForward()
{
    if (!page_->history()->canGoForward())
        throw BrowserError("no page ahead");
    leavePage([this] {
        reloading_ = false;
        page_->history()->forward();
    });
}

void WebEngineBrowser::Refresh2(int level)
{
    constexpr int refreshCompletely = 3;
    leavePage([this, level] {
        reloading_ = true;
        page_->triggerAction(
            level == refreshCompletely ? QWebEnginePage::ReloadAndBypassCache : QWebEnginePage::Reload);
    });
}

// An open page dialog closes as cancelled before the page is left. A page that held a dialog open or was
// silenced may be caught in a script loop that would never let the next load in: its document is thrown out
// first, its history kept. Only a hidden page can be thrown out; loading shows it again.
void WebEngineBrowser::leavePage(std::function<void()> load)
{
    const bool held = page_->dialogs().pageHeld();
    page_->dialogs().afterDialog([this, held, load = std::move(load)] {
        if (held)
            discardPage();
        load();
        page_->setVisible(view_ && view_->isVisible());
    });
}

void WebEngineBrowser::discardPage()
{
    committed_ = false;
    page_->setVisible(false);
    page_->setLifecycleState(QWebEnginePage::LifecycleState::Discarded);
}

void WebEngineBrowser::Stop()
{
    page_->dialogs().afterDialog([] {});
    page_->triggerAction(QWebEnginePage::Stop);
    // A load that showed nothing new yet leaves the previous document, complete; the engine says so later.
    if (!committed_)
        readyState_ = hasDocument_ ? ReadyStateComplete : ReadyStateUninitialized;
    // The engine says nothing of a load it did not report: the document on screen stays as it is, complete once
    // this command is done, unless its load event came first.
    if (unreportedLoad_)
        QTimer::singleShot(0, this, [this] { onDocumentLoaded(); });
}

bool WebEngineBrowser::Offline() const
{
    return interceptor_->isOffline();
}

void WebEngineBrowser::setOffline(bool offline)
{
    interceptor_->setOffline(offline);
}

bool WebEngineBrowser::RegisterAsBrowser() const
{
    return registerAsBrowser_;
}

void WebEngineBrowser::setRegisterAsBrowser(bool registered)
{
    registerAsBrowser_ = registered;
}

int WebEngineBrowser::ReadyState() const
{
    return readyState_;
}

bool WebEngineBrowser::isReloading() const
{
    return reloading_;
}

double WebEngineBrowser::zoomFactor() const
{
    return page_->zoomFactor();
}

void WebEngineBrowser::setZoomFactor(double zoom)
{
    page_->setZoomFactor(zoom);
}

QStringList WebEngineBrowser::documentLinks()
{
    if (!hasDocument_)
        throw BrowserError("no document");
    const std::optional<QVariant> value = waitForScriptValue(*page_, linksScript, documentAnswerTimeoutMs);
    const std::optional<QStringList> links = value ? linksFrom(*value) : std::nullopt;
    if (!links)
        throw BrowserError("the document did not answer");
    return *links;
}

void WebEngineBrowser::readDocumentLinks(LinksAnswer done)
{
    // Whichever comes first, the page's answer or the time-out, answers; the other finds nothing left to do.
    auto pending = std::make_shared<LinksAnswer>(std::move(done));
    std::weak_ptr<bool> alive = alive_;
    auto answer = [pending, alive](const std::optional<QStringList> &links) {
        if (!*pending || alive.expired())
            return;
        const LinksAnswer done = std::exchange(*pending, nullptr);
        done(links);
    };
    if (!hasDocument_) {
        QTimer::singleShot(0, this, [answer] { answer(std::nullopt); });
        return;
    }
    QTimer::singleShot(documentAnswerTimeoutMs, this, [answer] { answer(std::nullopt); });
    page_->runJavaScript(
        linksScript, QWebEngineScript::ApplicationWorld, [answer](const QVariant &value) { answer(linksFrom(value)); });
}

std::unique_ptr<HiddenPage> WebEngineBrowser::createHiddenPage()
{
    std::shared_ptr<QWidget> shelf = hiddenShelf_.lock();
    if (!shelf) {
        shelf = HiddenEnginePage::makeShelf();
        hiddenShelf_ = shelf;
    }
    return std::make_unique<HiddenEnginePage>(profile_.get(), shelf);
}

BrowserDocument *WebEngineBrowser::Document()
{
    return hasDocument_ ? document_.get() : nullptr;
}

void WebEngineBrowser::ExecWB(int command, int option)
{
    if (command == OLECMDID_SAVEAS && option == OLECMDEXECOPT_PROMPTUSER) {
        saveAs();
        return;
    }
    if (command != OLECMDID_PRINT)
        throw BrowserError("browser command not offered");
    if (option != OLECMDEXECOPT_DONTPROMPTUSER)
        throw BrowserError("printing with a dialog is not offered");
    if (!hasDocument_)
        throw BrowserError("no document to print");
    if (showsPdf()) {
        printer_->printPdf(shownPdf());
        return;
    }
    printer_->print();
}

void WebEngineBrowser::saveAs()
{
    if (!hasDocument_)
        throw BrowserError("no document");
    QWidget *window = view_->window();
    const bool pdf = showsPdf();
    const QString folder = saveAsFolder_.empty() ? QDir::homePath() : displayText(saveAsFolder_);
    const QString file = pdf
        ? SaveAsDialog::ask(window, folder, proposedPdfName(page_->title(), page_->url()), SaveAsDialog::Kind::Pdf)
        : SaveAsDialog::ask(window, folder, proposedSaveName(page_->title()));
    // Without a window manager nothing activates the main window again.
    window->activateWindow();
    if (file.isEmpty())
        return;
    if (pdf) {
        fetchShownFile(file);
        return;
    }
    // The copy holds what the page defers until it is seen; the view does not move for it.
    PageCompletion::completeAndWait(page_.get(), PageCompletion::Mode::InPlace);
    savePage(file);
    shareWithEarlierCopies(pathOfText(file));
}

void WebEngineBrowser::shareWithEarlierCopies(const std::filesystem::path &page) const
{
    // Only in the paper's folder of the store that the download handed in; elsewhere the other pages are not
    // copies of this one.
    std::error_code error;
    if (saveAsFolder_.empty() || !std::filesystem::equivalent(page.parent_path(), saveAsFolder_, error))
        return;
    const std::filesystem::path files = filesFolderOf(page);
    shareIdenticalFiles(files, filesFoldersIn(page.parent_path(), files));
}

void WebEngineBrowser::savePage(const QString &file)
{
    QPointer<QWebEngineDownloadRequest> download;
    QEventLoop loop;
    const auto watch = [&download, &loop](QWebEngineDownloadRequest *request) {
        download = request;
        connect(request, &QWebEngineDownloadRequest::isFinishedChanged, &loop, &QEventLoop::quit);
        if (request->isFinished())
            loop.quit();
    };
    const QMetaObject::Connection connection = connect(profile_.get(), &QWebEngineProfile::downloadRequested, &loop,
        [this, &download, &watch](QWebEngineDownloadRequest *request) {
            if (!download && request->isSavePageDownload() && request->page() == page_.get())
                watch(request);
        });
    page_->save(file, QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
    QTimer::singleShot(saveTimeoutMs, &loop, &QEventLoop::quit);
    if (!download || !download->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(connection);
    if (!download)
        throw BrowserError("the page was not saved: " + file.toStdString());
    if (!download->isFinished()) {
        download->cancel();
        throw BrowserError("saving the page took too long: " + file.toStdString());
    }
    if (download->state() != QWebEngineDownloadRequest::DownloadCompleted)
        throw BrowserError("saving the page failed: " + download->interruptReasonString().toStdString());
    switch (checkWrittenCopy(file)) {
    case WrittenCopy::Missing:
        throw BrowserError("the page was not written: " + file.toStdString());
    case WrittenCopy::Unsealed:
        throw BrowserError("the saved page could not be finished: " + file.toStdString());
    case WrittenCopy::Sealed:
        return;
    }
}

// The engine's viewer shows a PDF in a document of its own, which keeps the file's type.
bool WebEngineBrowser::showsPdf()
{
    const std::optional<QVariant> type
        = waitForScriptValue(*page_, QStringLiteral("document.contentType"), pdfQuestionTimeoutMs);
    return type && type->toString() == QLatin1String("application/pdf");
}

void WebEngineBrowser::fetchShownFile(const QString &target)
{
    fetchingFile_ = true;
    const auto fetched = qScopeGuard([this] { fetchingFile_ = false; });
    fetchIntoFile(*page_, page_->url(), target, pdfFetchTimeoutMs);
}

QByteArray WebEngineBrowser::shownPdf()
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw BrowserError("no temporary folder for the PDF: " + folder.errorString().toStdString());
    const QString path = folder.filePath(QStringLiteral("ausgabe.pdf"));
    fetchShownFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BrowserError("the fetched PDF cannot be read: " + file.errorString().toStdString());
    return file.readAll();
}

// Files of the shown page only: a saved copy, the shown PDF fetched by a command and the pages loaded unseen
// have their own handling.
void WebEngineBrowser::onDownloadRequested(QWebEngineDownloadRequest *download)
{
    if (download->isSavePageDownload() || download->page() != page_.get() || fetchingFile_)
        return;
    const QString path = events_ ? events_->FileDownloadRequested(download->suggestedFileName()) : QString();
    if (path.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(path);
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, download, path] {
        if (events_ && !download->isFinished())
            events_->FileDownloadProgress(path, download->receivedBytes(), download->totalBytes());
    });
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, path] {
        if (events_ && download->isFinished())
            events_->FileDownloadFinished(path, failureOf(*download));
    });
    download->accept();
}

// An authenticator left as it came would send an empty login, and the engine would repeat that as long as the
// site refuses it; a null one cancels.
void WebEngineBrowser::askLogin(const LoginRequest &request, QAuthenticator &login)
{
    const std::optional<LoginCredentials> answer = events_ ? events_->LoginRequired(request) : std::nullopt;
    if (!answer) {
        login = QAuthenticator();
        return;
    }
    login.setUser(answer->user);
    login.setPassword(answer->password);
}

// A frame's navigation is the page's own business: reporting it would mark a complete page as loading
// again, although no completion of the page follows it.
void WebEngineBrowser::onNavigationRequested(const QUrl &url, bool isMainFrame, bool isReload)
{
    if (!isMainFrame)
        return;
    requested_ = url;
    // A new main-frame navigation may replace one still loading, which then never finishes.
    committed_ = false;
    reloading_ = isReload;
    readyState_ = ReadyStateLoading;
    if (events_)
        events_->BeforeNavigate2(url.toString());
}

// A new document may ask the reader afresh. Only a reload needs this sign to commit: every other new document
// changes the address first.
void WebEngineBrowser::onDocumentCreated()
{
    page_->dialogs().newPage();
    if (events_)
        events_->DocumentCreated();
    if (loading_ && !committed_ && reloading_)
        commit(page_->url());
}

void WebEngineBrowser::onDocumentLoaded()
{
    if (!unreportedLoad_ || loading_)
        return;
    unreportedLoad_ = false;
    complete();
}

void WebEngineBrowser::onUrlChanged(const QUrl &url)
{
    if (loading_) {
        if (!committed_)
            commit(url);
        return;
    }
    // The address of a navigation let through: a new document, not a move inside the one on screen.
    if (url == requested_) {
        reloading_ = false;
        unreportedLoad_ = true;
        commit(url);
        return;
    }
    // A move inside the document. One that only rewrites the address keeps its history entry and is not reported.
    if (!hasDocument_ || !historyPlaceChanged())
        return;
    reloading_ = false;
    commit(url);
    complete();
}

void WebEngineBrowser::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        loading_ = true;
        unreportedLoad_ = false;
        loadResult_ = {};
        committed_ = false;
        readyState_ = ReadyStateLoading;
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        loading_ = false;
        if (committed_) {
            complete();
            return;
        }
        // Nothing new was shown: the previous document, if any, is still there and complete.
        readyState_ = hasDocument_ ? ReadyStateComplete : ReadyStateUninitialized;
        if (events_)
            events_->NavigateAbandoned();
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
        loading_ = false;
        loadResult_ = engineLoadResult(info);
        // A reload, the same address again or an error page in place of the current one: no address change.
        if (!committed_)
            commit(page_->url());
        complete();
        return;
    }
}

void WebEngineBrowser::commit(const QUrl &url)
{
    if (url == requested_)
        requested_.clear();
    committed_ = true;
    hasDocument_ = true;
    readyState_ = ReadyStateInteractive;
    if (events_)
        events_->NavigateComplete2(url.toString());
}

void WebEngineBrowser::complete()
{
    readyState_ = ReadyStateComplete;
    rememberHistoryPlace();
    if (events_)
        events_->DocumentComplete(page_->url().toString());
    reloading_ = false;
}

void WebEngineBrowser::rememberHistoryPlace()
{
    historyIndex_ = page_->history()->currentItemIndex();
    historyCount_ = page_->history()->count();
}

bool WebEngineBrowser::historyPlaceChanged() const
{
    return page_->history()->currentItemIndex() != historyIndex_ || page_->history()->count() != historyCount_;
}
