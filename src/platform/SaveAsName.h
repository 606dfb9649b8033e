// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names of the browser's Save-As dialog.

#include <QString>
#include <QUrl>

// The name proposed for a page: its title with the characters a file name cannot hold on the common file
// systems (\ / : * ? " < > | and control characters) replaced by "_", blanks and dots trimmed at the ends,
// at most 100 characters and 200 bytes in UTF-8, never cutting a character in two; "Seite" for a title that
// leaves nothing. The byte limit leaves room in a file system's 255-byte name for the date the download
// types behind it and for the ending or the "_files" folder the save adds.
QString proposedSaveName(const QString &title);

// The file name with ".htm" added unless it already ends in ".htm" or ".html" (in any case).
QString withHtmlEnding(const QString &fileName);

// The name proposed for a PDF the browser shows, without its ending: the document's own title or, when the
// title is only the tail of its address (the engine's title for a PDF without one), the file's name in the
// address; made to fit as above, with a ".pdf" at its end dropped; "Seite" when nothing is left.
QString proposedPdfName(const QString &title, const QUrl &address);

// The file name with ".pdf" added unless it already ends in ".pdf" (in any case).
QString withPdfEnding(const QString &fileName);
