// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the status line and the save dialog say about downloads of files the browser cannot show.

#include "platform/FileDownload.h"

#include <QString>

#include <cstdint>

namespace FileDownloadTexts {

// The save dialog for a file the site names: the name in the user's download folder. A name that is empty
// or would leave the folder becomes "download".
SaveFileDialog saveDialog(const QString &suggestedName, const QString &downloadFolder);
// "Download läuft: name – 45 %", or the bytes so far while the size is unknown.
QString progress(const QString &path, std::int64_t received, std::int64_t total);
// "Download abgeschlossen: path", or "Download fehlgeschlagen: name – reason".
QString finished(const QString &path);
QString failed(const QString &path, DownloadFailure failure);

} // namespace FileDownloadTexts
