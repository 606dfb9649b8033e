// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints the page of a view on the system's default printer without asking anyone: the engine makes a PDF of
// the page (text stays text) on the printer's default paper, and CUPS gets it as one job; a PDF on screen goes
// as the file itself. One job at a time.

#include <QObject>
#include <QString>

#include <optional>

class QWebEnginePage;

class PagePrinter : public QObject {
    Q_OBJECT
public:
    explicit PagePrinter(QWebEnginePage *page);

    // Starts a job and returns; throws BrowserError when there is no printer or a job is still running.
    // The job ends with finished: nothing on success, else why the page was not printed.
    void print();
    // The same for a PDF the page shows: the file itself goes to the printer.
    void printPdf(const QByteArray &pdf);

signals:
    void finished(const std::optional<QString> &failure);

private:
    void pdfMade(const QString &printer, const QString &title, const QByteArray &pdf);

    QWebEnginePage *page_;
    bool printing_ = false;
};
