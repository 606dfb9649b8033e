// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default printer as CUPS knows it: its name and paper, and a way to hand it a PDF as a job.
// The calls talk to the local print scheduler and return when it has answered.

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

namespace CupsPrintQueue {

struct Printer {
    QString name;
    // The printer's default paper, upright, with its unprintable edges (at least a small margin).
    QPageLayout layout;
};

// The default printer, or the first one when none is marked as default.
// Throws BrowserError when CUPS knows no printer (or no scheduler answers).
Printer defaultPrinter();

// Sends the PDF to the printer as one job under the title; returns the job's number.
// Throws BrowserError with the scheduler's reason when the job is refused or breaks off.
int submit(const QString &printer, const QString &title, const QByteArray &pdf);

} // namespace CupsPrintQueue
