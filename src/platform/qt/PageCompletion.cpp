// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCompletion.h"

#include "HiddenPageLog.h"
#include "platform/SavedCopyBackgrounds.h"

#include <QEventLoop>
#include <QPointer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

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

// Scripts run in the program's own world: they share the page's elements but none of its script objects,
// so nothing the page defines can get in their way.
const QString passScript = QStringLiteral(R"((() => {
    if (window.__lesariumPass) return true;
    window.__lesariumPass = 'running';
    const step = Math.max(200, Math.floor(innerHeight * %1));
    let y = 0;
    const next = () => {
        const end = Math.max(document.documentElement.scrollHeight, document.body ? document.body.scrollHeight : 0);
        window.scrollTo(0, y);
        if (y >= end) { window.scrollTo(0, 0); window.__lesariumPass = 'done'; return; }
        y += step;
        setTimeout(next, %2);
    };
    next();
    return true;
})())");

const QString passDoneScript = QStringLiteral("window.__lesariumPass === 'done'");

const QString fillScript = QStringLiteral(R"((() => {
    const srcNames = ['data-src', 'data-original', 'data-lazy-src'];
    const setNames = ['data-srcset', 'data-lazy-srcset'];
    const backgroundNames = ['data-bg', 'data-background', 'data-background-image'];
    const first = (element, names) => {
        for (const name of names) {
            const value = element.getAttribute(name);
            if (value) return value;
        }
        return null;
    };
    for (const element of document.querySelectorAll('img, source, iframe')) {
        if (element.getAttribute('loading') === 'lazy') element.setAttribute('loading', 'eager');
        const src = first(element, srcNames), set = first(element, setNames);
        const inPicture = element.tagName === 'SOURCE' && element.parentElement
            && element.parentElement.tagName === 'PICTURE';
        // An address the page's loader put in already is left alone: setting it again starts the picture anew.
        if (set && element.getAttribute('srcset') !== set) element.setAttribute('srcset', set);
        if (src && inPicture && !set && element.getAttribute('srcset') !== src) element.setAttribute('srcset', src);
        else if (src && element.getAttribute('src') !== src) element.setAttribute('src', src);
        for (const name of srcNames.concat(setNames)) element.removeAttribute(name);
    }
    for (const element of document.querySelectorAll(backgroundNames.map(name => '[' + name + ']').join(','))) {
        const value = first(element, backgroundNames);
        if (value) element.style.backgroundImage = /^url\(/i.test(value) ? value : 'url("' + value.replace(/"/g, '%22') + '")';
        for (const name of backgroundNames) element.removeAttribute(name);
    }
    return true;
})())");

// Pictures still loading, and how many requests the page has started so far.
const QString quietScript = QStringLiteral(R"((() => {
    const loading = Array.from(document.images).filter(image => image.getAttribute('src') && !image.complete).length;
    return [loading, performance.getEntriesByType('resource').length];
})())");

// A picture chosen from a source set keeps the one it shows; the set and the picture's other sources go.
// A background set in an element's style gets its whole address and a hidden marker picture of it, which
// the save brings along; the saved copy's background is then pointed at the marker's file.
const QString freezeScript = QStringLiteral(R"((() => {
    const marked = new Set(Array.from(document.querySelectorAll('img[%1]'), marker => marker.getAttribute('%1')));
    for (const element of document.querySelectorAll('[style*="url("]')) {
        const match = /url\(\s*["']?([^"')]+)["']?\s*\)/i.exec(element.style.backgroundImage || '');
        if (!match) continue;
        const address = new URL(match[1], document.baseURI);
        if (address.protocol !== 'http:' && address.protocol !== 'https:') continue;
        // The engine keeps the address as written when the new one names the same picture: clear it first.
        element.style.backgroundImage = 'none';
        element.style.backgroundImage = 'url("' + address.href + '")';
        if (marked.has(address.href) || !document.body) continue;
        marked.add(address.href);
        const marker = document.createElement('img');
        marker.setAttribute('%1', address.href);
        marker.setAttribute('src', address.href);
        marker.hidden = true;
        document.body.appendChild(marker);
    }
    // A picture still choosing (its source set given late) takes the first address of the set: the save
    // brings in only what src names.
    const firstOfSet = set => (set || '').trim().split(/\s+/)[0] || '';
    for (const image of document.images) {
        const picture = image.parentElement && image.parentElement.tagName === 'PICTURE' ? image.parentElement : null;
        if (!image.hasAttribute('srcset') && !picture) continue;
        const source = picture && Array.from(picture.querySelectorAll('source')).find(source => source.getAttribute('srcset'));
        const chosen = image.currentSrc || firstOfSet(source ? source.getAttribute('srcset') : image.getAttribute('srcset'));
        if (!chosen) continue;
        image.setAttribute('src', new URL(chosen, document.baseURI).href);
        image.removeAttribute('srcset');
        image.removeAttribute('sizes');
        if (image.parentElement && image.parentElement.tagName === 'PICTURE')
            for (const source of image.parentElement.querySelectorAll('source')) source.remove();
    }
    return true;
})())");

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
        page_->runJavaScript(passScript.arg(passStepShare).arg(passStepMs), QWebEngineScript::ApplicationWorld);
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
    page_->runJavaScript(passDoneScript, QWebEngineScript::ApplicationWorld, [self](const QVariant &done) {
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
    page_->runJavaScript(quietScript, QWebEngineScript::ApplicationWorld, [self](const QVariant &answer) {
        if (!self || self->step_ == Step::Done)
            return;
        self->asking_ = false;
        const QVariantList values = answer.toList();
        const int loading = values.value(0).toInt();
        const int resources = values.value(1).toInt();
        const bool still = loading == 0 && resources == self->lastResourceCount_;
        qCDebug(hiddenPageLog) << self->started_.elapsed() << "quiet?" << loading << resources << self->page_->url();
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
    page_->runJavaScript(fillScript, QWebEngineScript::ApplicationWorld);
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
        page_->runJavaScript(fillScript, QWebEngineScript::ApplicationWorld);
    QPointer<PageCompletion> self(this);
    page_->runJavaScript(freezeScript.arg(QLatin1String(backgroundMarkerAttribute)), QWebEngineScript::ApplicationWorld,
        [self](const QVariant &) {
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
