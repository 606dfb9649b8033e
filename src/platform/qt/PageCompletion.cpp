// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCompletion.h"

#include "HiddenPageLog.h"
#include "PageScripts.h"
#include "platform/SavedCopyBackgrounds.h"

#include <QEventLoop>
#include <QPointer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

// The page scripts (scripts/*.js) run in the program's own world: they share the page's elements but none of
// its script objects, so nothing the page defines can get in their way.

namespace {

constexpr int pollMs = 100;
// The network counts as quiet when no picture is loading and no request started for this many polls.
constexpr int quietPollsNeeded = 2;
// The pass through the page moves this share of the view's height a step and waits this long at each.
constexpr double passStepShare = 0.8;
constexpr int passStepMs = 60;
// The page's own loaders get this long after the pass to come to rest; a page whose network never rests
// (a lazy picture its loader never asks for) is filled in after it all the same.
constexpr int ownLoadersMs = 2000;
// How long the last step waits for a page that does not answer.
constexpr int unansweredMs = 2000;

} // namespace

PageCompletion::PageCompletion(QWebEnginePage *page, Mode mode, int capMs, QObject *parent)
    : QObject(parent)
    , page_(page)
    , mode_(mode)
{
    poll_.setInterval(pollMs);
    connect(&poll_, &QTimer::timeout, this, &PageCompletion::poll);
    cap_.setSingleShot(true);
    cap_.setInterval(capMs);
    connect(&cap_, &QTimer::timeout, this, &PageCompletion::finish);
}

void PageCompletion::start()
{
    started_.start();
    cap_.start();
    poll_.start();
    if (mode_ == Mode::PassThrough) {
        page_->runJavaScript(pageScriptCall(u"pass-through", u"passThrough", { passStepShare, passStepMs }),
            QWebEngineScript::ApplicationWorld);
        return;
    }
    fillIn();
}

void PageCompletion::completeAndWait(QWebEnginePage *page, Mode mode, int capMs)
{
    PageCompletion completion(page, mode, capMs);
    QEventLoop loop;
    connect(&completion, &PageCompletion::finished, &loop, &QEventLoop::quit);
    completion.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void PageCompletion::poll()
{
    // One question at a time: a busy page answers late, and answers must not pile up.
    if (asking_ || step_ == Step::Done)
        return;
    if (step_ == Step::Pass)
        checkPass();
    else
        checkQuiet();
}

void PageCompletion::checkPass()
{
    asking_ = true;
    QPointer<PageCompletion> self(this);
    page_->runJavaScript(pageScript(u"pass-done"), QWebEngineScript::ApplicationWorld, [self](const QVariant &done) {
        if (!self)
            return;
        self->asking_ = false;
        if (self->step_ == Step::Pass && done.toBool()) {
            qCDebug(hiddenPageLog) << self->started_.elapsed() << "pass done" << self->page_->url();
            self->step_ = Step::Quiet;
            QTimer::singleShot(ownLoadersMs, self, [self] {
                if (self && !self->filled_ && self->step_ == Step::Quiet)
                    self->fillIn();
            });
        }
    });
}

void PageCompletion::checkQuiet()
{
    asking_ = true;
    QPointer<PageCompletion> self(this);
    page_->runJavaScript(
        pageScript(u"network-quiet"), QWebEngineScript::ApplicationWorld, [self](const QVariant &answer) {
            if (!self || self->step_ == Step::Done)
                return;
            self->asking_ = false;
            const QVariantList values = answer.toList();
            const int loading = values.value(0).toInt();
            const int resources = values.value(1).toInt();
            const bool still = loading == 0 && resources == self->lastResourceCount_;
            qCDebug(hiddenPageLog) << self->started_.elapsed() << "quiet?" << loading << resources
                                   << self->page_->url();
            self->lastResourceCount_ = resources;
            self->quietPolls_ = still ? self->quietPolls_ + 1 : 0;
            if (self->quietPolls_ < quietPollsNeeded)
                return;
            // The page's own loaders are done; what still waits is filled in, and the network gets another round.
            if (!self->filled_) {
                self->fillIn();
                return;
            }
            self->finish();
        });
}

void PageCompletion::fillIn()
{
    qCDebug(hiddenPageLog) << started_.elapsed() << "fill in" << page_->url();
    filled_ = true;
    quietPolls_ = 0;
    step_ = Step::Quiet;
    page_->runJavaScript(pageScript(u"fill-in-pictures"), QWebEngineScript::ApplicationWorld);
}

void PageCompletion::finish()
{
    if (step_ == Step::Done)
        return;
    qCDebug(hiddenPageLog) << started_.elapsed() << "finish" << page_->url();
    step_ = Step::Done;
    poll_.stop();
    cap_.stop();
    // Scripts of one world run in order: whatever was still to fill in is filled before the pictures are fixed.
    if (!filled_)
        page_->runJavaScript(pageScript(u"fill-in-pictures"), QWebEngineScript::ApplicationWorld);
    QPointer<PageCompletion> self(this);
    page_->runJavaScript(
        pageScriptCall(u"freeze-pictures", u"freezePictures", { QLatin1String(backgroundMarkerAttribute) }),
        QWebEngineScript::ApplicationWorld, [self](const QVariant &) {
            if (self)
                self->announce();
        });
    // A page too busy to answer is saved as it stands.
    QTimer::singleShot(unansweredMs, this, &PageCompletion::announce);
}

void PageCompletion::announce()
{
    if (announced_)
        return;
    qCDebug(hiddenPageLog) << started_.elapsed() << "frozen" << page_->url();
    announced_ = true;
    emit finished();
}
