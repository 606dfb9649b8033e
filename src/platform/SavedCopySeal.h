// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved copy of a page reads as it was saved: no script of the copy runs when it is opened, so none can
// swap a saved picture back for a placeholder or a web address.

#include <QByteArray>
#include <QString>

// The page's text with a content rule that forbids every script put in front of its content: after the
// opening head tag, else after the document type, else at the very start. Text that already carries the
// rule is returned unchanged.
QByteArray sealedCopy(const QByteArray &html);

// Seals the saved page file in place, its backgrounds pointed at their saved files (see SavedCopyBackgrounds), written
// beside it and renamed over it so that a failure leaves the file as it was. False when the file could not be read or
// replaced.
bool sealSavedCopy(const QString &file);
