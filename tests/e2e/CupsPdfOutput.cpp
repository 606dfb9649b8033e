// SPDX-License-Identifier: GPL-3.0-or-later
#include "CupsPdfOutput.h"

#include "PrivateCups.h"

// Compares the folder's PDF names with a snapshot taken at construction; folder_ must be declared
// before earlier_, because pdfFiles() reads it while earlier_ is initialised.
CupsPdfOutput::CupsPdfOutput()
    : folder_(PrivateCups::cupsPdfFolder())
    , earlier_(pdfFiles())
{
}

QStringList CupsPdfOutput::newFiles() const
{
    QStringList written;
    for (const QString &name : pdfFiles()) {
        if (!earlier_.contains(name))
            written << folder_.filePath(name);
    }
    return written;
}

QStringList CupsPdfOutput::pdfFiles() const
{
    return folder_.entryList({ QStringLiteral("*.pdf") }, QDir::Files);
}
