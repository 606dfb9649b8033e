// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDownloads.h"

#include "platform/Dialogs.h"
#include "platform/WebBrowser.h"
#include "roles/StatusLine.h"
#include "tools/FileDownloadTexts.h"

#include <QDir>

// Links the download events to the user: a request opens the save dialog, and progress and end go
// to the status line. The status line, dialogs and browser are kept by reference, so they must
// outlive this object.
FileDownloads::FileDownloads(
    StatusLine &status, Dialogs &dialogs, QWidget *window, WebBrowser &browser, const QString &downloadFolder)
    : status_(status)
    , dialogs_(dialogs)
    , window_(window)
    , browser_(browser)
    , downloadFolder_(downloadFolder)
{
}

QString FileDownloads::requested(const QString &suggestedName)
{
    // A download folder that is not there yet would leave the dialog nowhere; the home folder always is.
    const QString folder = QDir(downloadFolder_).exists() ? downloadFolder_ : QDir::homePath();
    return dialogs_.executeSave(window_, FileDownloadTexts::saveDialog(suggestedName, folder));
}

void FileDownloads::progress(const QString &path, qint64 received, qint64 total)
{
    // Any other ready state drops this report; it is not kept for later.
    if (browser_.ReadyState() == WebBrowser::ReadyStateComplete)
        status_.showStatus(FileDownloadTexts::progress(path, received, total));
}

void FileDownloads::finished(const QString &path, const std::optional<DownloadFailure> &failure)
{
    // Unlike progress, the end is shown even while a page is loading. No failure value means
    // success.
    status_.showStatus(failure ? FileDownloadTexts::failed(path, *failure) : FileDownloadTexts::finished(path));
}
