// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFileFetch.h"

#include "platform/PathText.h"
#include "platform/WebBrowser.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <filesystem>
#include <system_error>

namespace {

// A hidden name beside the target that no file has yet.
QString unusedPartName(const QFileInfo &target)
{
    // Counts up until a name is free: for paper.pdf it tries .paper.pdf.0.part, then
    // .paper.pdf.1.part.
    for (int number = 0;; ++number) {
        const QString name = QStringLiteral(".%1.%2.part").arg(target.fileName()).arg(number);
        if (!QFileInfo::exists(target.dir().filePath(name)))
            return name;
    }
}

std::string text(const QString &value)
{
    return value.toStdString();
}

} // namespace

void fetchIntoFile(QWebEnginePage &page, const QUrl &address, const QString &target, int timeoutMs)
{
    const QFileInfo targetInfo(target);
    const QString partName = unusedPartName(targetInfo);
    QPointer<QWebEngineDownloadRequest> download;
    QEventLoop loop;
    // Connected before the download starts, so that its request is not missed. The handler uses
    // this function's locals by reference and must not outlive the call.
    const QMetaObject::Connection connection = QObject::connect(
        page.profile(), &QWebEngineProfile::downloadRequested, &loop, [&](QWebEngineDownloadRequest *request) {
            // The profile reports the downloads of all its pages; only the first one from this
            // page that is not a page being saved is taken.
            if (download || request->page() != &page || request->isSavePageDownload())
                return;
            download = request;
            request->setDownloadDirectory(targetInfo.absolutePath());
            request->setDownloadFileName(partName);
            QObject::connect(request, &QWebEngineDownloadRequest::isFinishedChanged, &loop, &QEventLoop::quit);
            request->accept();
        });
    page.download(address, partName);
    // Finish and timeout both just quit the loop; which of them it was is read from the request
    // afterwards.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(connection);

    // Null when no matching request came before the timeout, or when the request object has been
    // destroyed since.
    if (!download)
        throw BrowserError("the file was not fetched: " + text(address.toString()));
    const QString part = QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    if (!download->isFinished()) {
        download->cancel();
        QFile::remove(part);
        throw BrowserError("fetching the file took too long: " + text(address.toString()));
    }
    // Finished also covers cancelled and interrupted downloads, so the state must be checked
    // before the part file may replace the target.
    if (download->state() != QWebEngineDownloadRequest::DownloadCompleted) {
        QFile::remove(part);
        throw BrowserError("fetching the file failed: " + text(download->interruptReasonString()));
    }
    std::error_code error;
    // Both names are in the same directory, so this replaces an older target without copying data.
    std::filesystem::rename(pathOfText(part), pathOfText(target), error);
    if (error) {
        QFile::remove(part);
        throw BrowserError("the file could not be put in place: " + text(target) + ": " + error.message());
    }
}
