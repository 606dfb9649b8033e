// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfReadWait.h"

#include "PageScripts.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace {

// How often the page is asked again while its viewer reads the file.
constexpr int askAgainMs = 100;
// How long a viewer may read the file before the search runs all the same.
constexpr int readLimitMs = 20000;

} // namespace

PdfReadWait::PdfReadWait(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , page_(page)
{
    nextQuestion_.setSingleShot(true);
    connect(&nextQuestion_, &QTimer::timeout, this, &PdfReadWait::ask);
    limit_.setSingleShot(true);
    limit_.setInterval(readLimitMs);
    connect(&limit_, &QTimer::timeout, this, [this] {
        readable_ = true;
        release();
    });
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        readable_ = false;
        cancel();
    });
}

void PdfReadWait::whenReadable(std::function<void()> readable, std::function<void()> reading)
{
    onReadable_ = std::move(readable);
    onReading_ = std::move(reading);
    if (!limit_.isActive())
        limit_.start();
    // Asked from the event loop also when the answer is known.
    nextQuestion_.start(0);
}

void PdfReadWait::cancel()
{
    onReadable_ = nullptr;
    onReading_ = nullptr;
    nextQuestion_.stop();
    limit_.stop();
    ++question_;
}

void PdfReadWait::ask()
{
    if (readable_) {
        release();
        return;
    }
    const int question = ++question_;
    QPointer<PdfReadWait> self(this);
    page_->runJavaScript(
        pageScript(u"pdf-read-state"), QWebEngineScript::ApplicationWorld, [self, question](const QVariant &state) {
            if (self && question == self->question_)
                self->answered(state.toString());
        });
}

void PdfReadWait::answered(const QString &state)
{
    if (state != QLatin1String("reading")) {
        readable_ = true;
        release();
        return;
    }
    if (onReading_)
        onReading_();
    nextQuestion_.start(askAgainMs);
}

void PdfReadWait::release()
{
    const std::function<void()> readable = std::move(onReadable_);
    cancel();
    if (readable)
        readable();
}
