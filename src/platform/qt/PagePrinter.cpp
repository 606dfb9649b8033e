// SPDX-License-Identifier: GPL-3.0-or-later
#include "PagePrinter.h"

#include "CupsPrintQueue.h"
#include "platform/WebBrowser.h"

#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>

// Sends the page, or PDF data passed in, to the default printer as one job and reports the end
// through a signal. Both ways in refuse while a job runs, look up printer and title, and meet in
// pdfMade, which frees the printer, submits the data and emits the result.
PagePrinter::PagePrinter(QWebEnginePage *page)
    : page_(page)
{
}

void PagePrinter::print()
{
    if (printing_)
        throw BrowserError("a print job is still running");
    // Looked up before printing_ is set, so an exception here does not block later jobs.
    const CupsPrintQueue::Printer printer = CupsPrintQueue::defaultPrinter();
    const QString title = page_->title().isEmpty() ? QStringLiteral("Lesarium") : page_->title();
    printing_ = true;
    // The engine answers later, on this thread; by then this printer may be gone with its browser.
    QPointer<PagePrinter> self(this);
    page_->printToPdf(
        [self, name = printer.name, title](const QByteArray &pdf) {
            if (self)
                self->pdfMade(name, title, pdf);
        },
        printer.layout);
}

void PagePrinter::printPdf(const QByteArray &pdf)
{
    if (printing_)
        throw BrowserError("a print job is still running");
    const CupsPrintQueue::Printer printer = CupsPrintQueue::defaultPrinter();
    const QString title = page_->title().isEmpty() ? QStringLiteral("Lesarium") : page_->title();
    printing_ = true;
    // The job ends from the event loop, as a page's does.
    QTimer::singleShot(0, this, [this, name = printer.name, title, pdf] { pdfMade(name, title, pdf); });
}

void PagePrinter::pdfMade(const QString &printer, const QString &title, const QByteArray &pdf)
{
    // Cleared before finished is emitted, so a directly connected slot can start the next job.
    printing_ = false;
    if (pdf.isEmpty()) {
        emit finished(QStringLiteral("the engine made no PDF of the page"));
        return;
    }
    try {
        // The caller of print has already returned, so the error travels as the signal's text.
        CupsPrintQueue::submit(printer, title, pdf);
    } catch (const BrowserError &error) {
        emit finished(QString::fromUtf8(error.what()));
        return;
    }
    emit finished(std::nullopt);
}
