// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWebBrowser.h"

#include "platform/PathText.h"

#include <QFile>
#include <QWidget>

FakeWebBrowser::FakeWebBrowser(QWidget *parent)
    : view_(new QWidget(parent))
{
    view_->setFocusPolicy(Qt::StrongFocus);
}

void FakeWebBrowser::Navigate(const QString &urlOrPath)
{
    closePageDialog();
    calls << QStringLiteral("Navigate ") + urlOrPath;
    reloading_ = false;
}

void FakeWebBrowser::GoBack()
{
    closePageDialog();
    calls << QStringLiteral("GoBack");
    reloading_ = false;
    if (!canGoBack)
        throw BrowserError("no page behind");
}

void FakeWebBrowser::GoForward()
{
    closePageDialog();
    calls << QStringLiteral("GoForward");
    reloading_ = false;
    if (!canGoForward)
        throw BrowserError("no page ahead");
}

void FakeWebBrowser::Refresh2(int level)
{
    closePageDialog();
    calls << QStringLiteral("Refresh2 %1").arg(level);
    reloading_ = true;
}

void FakeWebBrowser::Stop()
{
    closePageDialog();
    calls << QStringLiteral("Stop");
    if (readyState_ == ReadyStateLoading) {
        readyState_ = hasDocument ? ReadyStateComplete : ReadyStateUninitialized;
        reloading_ = false;
    }
}

QStringList FakeWebBrowser::documentLinks()
{
    if (!hasDocument)
        throw BrowserError("no document");
    return links;
}

BrowserDocument *FakeWebBrowser::Document()
{
    calls << QStringLiteral("Document");
    if (documentFails)
        throw BrowserError("document unreadable");
    return hasDocument ? &document_ : nullptr;
}

void FakeWebBrowser::ExecWB(int command, int option)
{
    calls << QStringLiteral("ExecWB %1 %2").arg(command).arg(option);
    if (execWBFails)
        throw BrowserError("command refused");
    if (command == OLECMDID_SAVEAS)
        playSaveAs();
}

void FakeDocument::Exec(const QUuid &group, unsigned commandId, unsigned option)
{
    browser_.calls << QStringLiteral("Exec %1 %2 %3").arg(group.toString()).arg(commandId).arg(option);
    if (browser_.execFails)
        throw BrowserError("command refused");
}

void FakeWebBrowser::readDocumentLinks(LinksAnswer done)
{
    calls << QStringLiteral("readDocumentLinks");
    linkReads_.push_back(std::move(done));
}

void FakeWebBrowser::answerLinkReads()
{
    // An answer may start a new read; that one waits for the next call.
    std::vector<LinksAnswer> reads = std::exchange(linkReads_, {});
    for (LinksAnswer &done : reads)
        done(hasDocument ? std::optional<QStringList>(links) : std::nullopt);
}

WebBrowser::LinksAnswer FakeWebBrowser::takeLinkRead()
{
    if (linkReads_.empty())
        return {};
    LinksAnswer done = std::move(linkReads_.front());
    linkReads_.erase(linkReads_.begin());
    return done;
}

void FakeWebBrowser::playSaveAs()
{
    saveAsFolders.push_back(saveAsFolder_);
    if (duringSaveAs)
        duringSaveAs();
    switch (saveAsOutcome) {
    case SaveAsOutcome::Save: {
        QFile page(displayText(saveAsFolder_ / pathOfText(savedFileName)));
        if (!page.open(QIODevice::WriteOnly) || page.write("<html></html>") < 0)
            throw BrowserError("cannot write " + savedFileName.toStdString());
        return;
    }
    case SaveAsOutcome::Cancel:
        return;
    case SaveAsOutcome::Fail:
        throw BrowserError("save failed");
    }
}

void FakeWebBrowser::playLoad(const QString &url)
{
    playBeforeNavigate(url);
    playNavigateComplete(url);
    playDocumentComplete(url);
}

void FakeWebBrowser::playBeforeNavigate(const QString &url)
{
    readyState_ = ReadyStateLoading;
    events_->BeforeNavigate2(url);
}

void FakeWebBrowser::playNavigateComplete(const QString &url)
{
    readyState_ = ReadyStateInteractive;
    events_->NavigateComplete2(url);
}

void FakeWebBrowser::playDocumentComplete(const QString &url, int readyState)
{
    readyState_ = readyState;
    events_->DocumentComplete(url);
    if (readyState == ReadyStateComplete)
        reloading_ = false;
}

void FakeWebBrowser::playForeignAddress(const QString &url)
{
    events_->ForeignAddress(url);
}

void FakeWebBrowser::playPrintFinished(const std::optional<QString> &failure)
{
    if (events_)
        events_->PrintFinished(failure);
}

void FakeWebBrowser::playZoomWheel(int steps)
{
    if (events_)
        events_->ZoomWheel(steps);
}

void FakeWebBrowser::playPageDialog(const PageDialogRequest &request)
{
    if (!events_ || pageDialogWaits_) {
        pageDialogAnswers << PageDialogAnswer::unheard(request.kind);
        return;
    }
    // The handle of a dialog answered before goes first: closing it later could close this one.
    pageDialog_.reset();
    pageDialogWaits_ = true;
    pageDialog_ = events_->PageDialogRequested(request, [this](const PageDialogAnswer &answer) {
        pageDialogWaits_ = false;
        pageDialogAnswers << answer;
    });
    if (!pageDialog_)
        closePageDialog();
}

void FakeWebBrowser::playDocumentCreated()
{
    if (events_)
        events_->DocumentCreated();
}

void FakeWebBrowser::endPageDialogs(const std::function<void()> &then)
{
    closePageDialog();
    then();
}

void FakeWebBrowser::closePageDialog()
{
    pageDialog_.reset();
    if (!pageDialogWaits_)
        return;
    pageDialogWaits_ = false;
    pageDialogAnswers << PageDialogAnswer();
}
