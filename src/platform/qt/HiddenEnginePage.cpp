// SPDX-License-Identifier: GPL-3.0-or-later
#include "HiddenEnginePage.h"

#include "FreedMemory.h"
#include "HiddenPageLog.h"
#include "PageCompletion.h"
#include "PagePermissions.h"
#include "platform/PathText.h"
#include "platform/WrittenCopy.h"

#include <QQuickWidget>
#include <QVariant>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWidget>

namespace {

// A desktop-wide view, so the page lays itself out and picks its pictures as for a reader, but a low one: the
// program holds several buffers of the view's size for each view it draws, so each page loaded at once cost
// about 20 MB more at a height of 1024 than at 512, for a few more steps of the pass through the page.
constexpr int viewWidth = 1024;
constexpr int viewHeight = 512;
constexpr int answerPollMs = 200;

// Asks the user nothing and opens nothing: alerts, questions and prompts are answered as cancelled.
class QuietPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override { }
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override { }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

// What a failed load means for the reader.
HiddenPage::Outcome failureOf(const QWebEngineLoadingInfo &info)
{
    // Chromium's numbers for a name no server has, a refused connection and the kinds of time-out.
    constexpr int nameNotResolved = -105;
    constexpr int timedOut = -7;
    constexpr int connectionTimedOut = -118;
    if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
        const int status = info.errorCode();
        return status == 404 || status == 410 ? HiddenPage::Outcome::NotFound : HiddenPage::Outcome::Refused;
    }
    switch (info.errorCode()) {
    case nameNotResolved:
        return HiddenPage::Outcome::NotFound;
    case timedOut:
    case connectionTimedOut:
        return HiddenPage::Outcome::NoAnswer;
    default:
        return HiddenPage::Outcome::Refused;
    }
}

} // namespace

std::shared_ptr<QWidget> HiddenEnginePage::makeShelf()
{
    auto shelf = std::make_shared<QWidget>();
    shelf->setAttribute(Qt::WA_DontShowOnScreen);
    shelf->setAttribute(Qt::WA_ShowWithoutActivating);
    shelf->resize(viewWidth, viewHeight);
    // The engine draws each view into a texture child. With one there before the shelf is shown, its window
    // is made for such drawing from the start; otherwise it is made again when the first view comes, and
    // that maps it on the screen.
    (new QQuickWidget(shelf.get()))->hide();
    shelf->show();
    return shelf;
}

HiddenEnginePage::HiddenEnginePage(QWebEngineProfile *profile, std::shared_ptr<QWidget> shelf)
    : profile_(profile)
    , shelf_(std::move(shelf))
    , view_(std::make_unique<QWebEngineView>(shelf_.get()))
{
    page_ = new QuietPage(profile, view_.get());
    page_->setAudioMuted(true);
    refusePermissionRequests(*page_);
    view_->setPage(page_);
    view_->resize(viewWidth, viewHeight);
    view_->show();

    connect(page_, &QWebEnginePage::loadingChanged, this, &HiddenEnginePage::onLoadingChanged);
    connect(profile_, &QWebEngineProfile::downloadRequested, this, &HiddenEnginePage::onDownloadRequested);
    for (QTimer *limit : { &answerLimit_, &completeLimit_ })
        limit->setSingleShot(true);
    connect(&answerLimit_, &QTimer::timeout, this, [this] { end(Outcome::NoAnswer); });
    connect(&completeLimit_, &QTimer::timeout, this, [this] { end(Outcome::NotComplete); });
    answerPoll_.setInterval(answerPollMs);
    connect(&answerPoll_, &QTimer::timeout, this, &HiddenEnginePage::checkAnswer);
}

HiddenEnginePage::~HiddenEnginePage()
{
    done_ = nullptr;
    disconnect(profile_, nullptr, this, nullptr);
    page_->disconnect(this);
    if (download_ && !download_->isFinished())
        download_->cancel();
    page_->triggerAction(QWebEnginePage::Stop);
    // The view and its page go now, and with them the buffers they were drawn into; the shelf goes with the
    // last page that shares it.
    view_.reset();
    shelf_.reset();
    returnFreedMemory();
}

void HiddenEnginePage::save(
    const QString &address, const std::filesystem::path &folder, const Limits &limits, NameForTitle nameFor, Done done)
{
    folder_ = folder;
    nameFor_ = std::move(nameFor);
    done_ = std::move(done);
    settleCapMs_ = limits.settleCapMs;
    answerLimit_.start(limits.answerMs);
    completeLimit_.start(limits.completeMs);
    answerPoll_.start();
    started_.start();
    qCDebug(hiddenPageLog) << started_.elapsed() << "load" << address;
    page_->load(QUrl::fromUserInput(address.trimmed()));
}

void HiddenEnginePage::cancel()
{
    // Not from inside this call: the receiver may be in the middle of its own work.
    QTimer::singleShot(0, this, [this] { end(Outcome::Cancelled); });
    page_->triggerAction(QWebEnginePage::Stop);
    if (download_ && !download_->isFinished())
        download_->cancel();
}

// The server has answered once the page shows a document of its own instead of the empty start.
void HiddenEnginePage::checkAnswer()
{
    if (answered_ || asking_)
        return;
    asking_ = true;
    QPointer<HiddenEnginePage> self(this);
    page_->runJavaScript(
        QStringLiteral("location.href"), QWebEngineScript::ApplicationWorld, [self](const QVariant &href) {
            if (!self)
                return;
            self->asking_ = false;
            const QString address = href.toString();
            if (!address.isEmpty() && address != QLatin1String("about:blank")) {
                self->answered_ = true;
                self->answerLimit_.stop();
                self->answerPoll_.stop();
            }
        });
}

void HiddenEnginePage::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    if (!done_ || completion_)
        return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        end(failureOf(info));
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain && info.errorCode() >= 400) {
            end(failureOf(info));
            return;
        }
        complete();
        return;
    }
}

void HiddenEnginePage::complete()
{
    qCDebug(hiddenPageLog) << started_.elapsed() << "loaded" << page_->url();
    answered_ = true;
    answerLimit_.stop();
    answerPoll_.stop();
    completion_ = new PageCompletion(page_, PageCompletion::Mode::PassThrough, settleCapMs_, this);
    connect(completion_, &PageCompletion::finished, this, &HiddenEnginePage::write);
    completion_->start();
}

void HiddenEnginePage::write()
{
    if (!done_)
        return;
    qCDebug(hiddenPageLog) << started_.elapsed() << "complete, saving" << page_->url();
    file_ = folder_ / pathOfText(nameFor_(page_->title()));
    page_->save(displayText(file_), QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
}

void HiddenEnginePage::onDownloadRequested(QWebEngineDownloadRequest *request)
{
    if (download_ || request->page() != page_ || !request->isSavePageDownload())
        return;
    download_ = request;
    connect(request, &QWebEngineDownloadRequest::isFinishedChanged, this, [this] {
        if (!download_ || !download_->isFinished())
            return;
        const bool saved = download_->state() == QWebEngineDownloadRequest::DownloadCompleted
            && checkWrittenCopy(displayText(file_)) == WrittenCopy::Sealed;
        end(saved ? Outcome::Saved : Outcome::NotWritable);
    });
}

void HiddenEnginePage::end(Outcome outcome)
{
    if (!done_)
        return;
    // Taken first: stopping the page or its download may report back into this function.
    const Done done = std::exchange(done_, nullptr);
    qCDebug(hiddenPageLog) << started_.elapsed() << "end" << static_cast<int>(outcome) << page_->url();
    answerLimit_.stop();
    completeLimit_.stop();
    answerPoll_.stop();
    if (outcome != Outcome::Saved) {
        page_->triggerAction(QWebEnginePage::Stop);
        if (download_ && !download_->isFinished())
            download_->cancel();
    }
    done({ outcome, outcome == Outcome::Saved ? file_ : std::filesystem::path() });
}
