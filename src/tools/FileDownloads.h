// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Downloads of files the browser cannot show (archives, links marked for download): asks where to save each
// one, starting in the user's download folder, and tells its progress and its end in the status line. The page
// on screen and the commands stay as they are.

#include "platform/FileDownload.h"

#include <QString>

#include <optional>

class Dialogs;
class QWidget;
class StatusLine;
class WebBrowser;

class FileDownloads {
public:
    // The window owns the save dialog; the download folder is the one the dialog proposes.
    FileDownloads(
        StatusLine &status, Dialogs &dialogs, QWidget *window, WebBrowser &browser, const QString &downloadFolder);

    // The full path to save the file at, or an empty text when the user does not want it.
    QString requested(const QString &suggestedName);
    // Shown only while no page is loading, whose own progress comes first.
    void progress(const QString &path, qint64 received, qint64 total);
    void finished(const QString &path, const std::optional<DownloadFailure> &failure);

private:
    StatusLine &status_;
    Dialogs &dialogs_;
    QWidget *window_;
    WebBrowser &browser_;
    QString downloadFolder_;
};
