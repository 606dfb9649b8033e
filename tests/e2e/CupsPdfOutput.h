// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PDF files the cups-pdf printer of a private CUPS writes during a test: those in its folder before do
// not count.

#include <QDir>
#include <QStringList>

class CupsPdfOutput {
public:
    // Notes the files already there.
    CupsPdfOutput();

    // The files written since, each with its path, in the order of their names.
    QStringList newFiles() const;
    QString folder() const { return folder_.path(); }

private:
    QStringList pdfFiles() const;

    QDir folder_;
    QStringList earlier_;
};
