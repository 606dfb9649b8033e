// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CUPS scheduler of the test's own on a socket in a temporary folder, reached through CUPS_SERVER, so that
// a test decides what printers there are. With a printer, Debian's cups-pdf printer is the default, an instance
// of its own that writes each job as a PDF file into the temporary folder (never into a user's ~/PDF, which
// other runs and the user's own prints share); the scheduler keeps every job's document.
// Runs as root only (the scheduler runs the cups-pdf backend as root).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivateCups {
public:
    enum class Printers { None, CupsPdf };
    // Starts the scheduler and points this process's CUPS calls at it; error() says what failed.
    explicit PrivateCups(Printers printers);
    ~PrivateCups();

    // Empty when the scheduler runs (with its printer, if asked for).
    QString error() const { return error_; }
    static constexpr const char *PrinterName = "LesariumPDF";

    // The paper the printer takes when a job asks for none: its page size ("Letter") and media name
    // ("na_letter_8.5x11in").
    bool setDefaultPaper(const QString &pageSize, const QString &media);
    // The printer refuses every new job from now on.
    bool rejectJobs();
    // The documents the scheduler was given, oldest first.
    QStringList spooledDocuments() const;
    // Waits until every job has left the printer; true when none is left.
    bool waitForJobsDone(int timeoutMs) const;
    // The PDF files the cups-pdf printer has written, each with its path, in the order of their names.
    QStringList printedFiles() const;
    QString printedFolder() const;

private:
    bool start();
    bool addCupsPdfPrinter();
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr) const;

    QTemporaryDir folder_;
    QProcess cupsd_;
    QString error_;
    QString cupsPdfConfig_; // the instance's settings, which cups-pdf reads from its system folder only
};
