// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsPrintQueue.h"

#include "platform/WebBrowser.h"

#include <algorithm>
#include <cups/cups.h>
#include <memory>

namespace {

// The margin a page keeps on a printer that can print to the edge, as a browser prints.
constexpr qreal MinimumMarginMm = 10.0;

struct DestsFree {
    int count;
    void operator()(cups_dest_t *dests) const { cupsFreeDests(count, dests); }
};
using Dest = std::unique_ptr<cups_dest_t, DestsFree>;

Dest findDefault()
{
    if (cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr))
        return Dest(dest, DestsFree { 1 });
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    if (count <= 0) {
        cupsFreeDests(count, dests);
        throw BrowserError("no printer");
    }
    // Keep a copy of the first of them only.
    cups_dest_t *first = nullptr;
    const int copied = cupsCopyDest(&dests[0], 0, &first);
    cupsFreeDests(count, dests);
    if (copied != 1)
        throw BrowserError("no printer");
    return Dest(first, DestsFree { 1 });
}

qreal millimetres(int hundredths)
{
    return hundredths / 100.0;
}

// The paper the printer takes when a job asks for none; A4 when it does not say.
QPageLayout defaultLayout(cups_dest_t *dest)
{
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MinimumMarginMm, MinimumMarginMm, MinimumMarginMm, MinimumMarginMm), QPageLayout::Millimeter);
    cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info)
        return layout;
    cups_size_t size {};
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size) && size.width > 0 && size.length > 0) {
        const auto margin = [](int edge) { return std::max(MinimumMarginMm, millimetres(edge)); };
        layout = QPageLayout(QPageSize(QSizeF(millimetres(size.width), millimetres(size.length)), QPageSize::Millimeter,
                                 QString(), QPageSize::FuzzyMatch),
            QPageLayout::Portrait,
            QMarginsF(margin(size.left), margin(size.top), margin(size.right), margin(size.bottom)),
            QPageLayout::Millimeter);
    }
    cupsFreeDestInfo(info);
    return layout;
}

[[noreturn]] void refused(const char *what)
{
    throw BrowserError(std::string(what) + ": " + cupsLastErrorString());
}

} // namespace

namespace CupsPrintQueue {

Printer defaultPrinter()
{
    const Dest dest = findDefault();
    return { QString::fromUtf8(dest->name), defaultLayout(dest.get()) };
}

int submit(const QString &printer, const QString &title, const QByteArray &pdf)
{
    const QByteArray name = printer.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
    if (job == 0)
        refused("the printer refused the job");
    const auto cancel = [&] { cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0); };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE) {
        cancel();
        refused("the printer did not take the document");
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), std::size_t(pdf.size())) != HTTP_STATUS_CONTINUE) {
        cancel();
        refused("the document broke off on its way to the printer");
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK)
        refused("the printer did not accept the document");
    return job;
}

} // namespace CupsPrintQueue
