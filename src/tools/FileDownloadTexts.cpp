// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDownloadTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString sizeText(std::int64_t bytes)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    constexpr double kilo = 1024.0;
    if (bytes < kilo * kilo)
        return german.toString(double(bytes) / kilo, 'f', 0) + QStringLiteral(" KB");
    return german.toString(double(bytes) / (kilo * kilo), 'f', 1) + QStringLiteral(" MB");
}

QString reasonText(DownloadFailure failure)
{
    switch (failure) {
    case DownloadFailure::File:
        return QStringLiteral("Die Datei konnte nicht geschrieben werden (Ordner, Rechte oder freier Platz).");
    case DownloadFailure::Network:
        return QStringLiteral("Die Verbindung wurde unterbrochen.");
    case DownloadFailure::Server:
        return QStringLiteral("Der Server hat die Datei nicht geliefert.");
    case DownloadFailure::Cancelled:
        return QStringLiteral("Abgebrochen.");
    case DownloadFailure::Other:
        break;
    }
    return QStringLiteral("Unbekannter Fehler.");
}

} // namespace

namespace FileDownloadTexts {

SaveFileDialog saveDialog(const QString &suggestedName, const QString &downloadFolder)
{
    QString name = QFileInfo(suggestedName).fileName();
    if (name.isEmpty() || name == u"." || name == u"..")
        name = QStringLiteral("download");
    return { QStringLiteral("Datei speichern"), QDir(downloadFolder).filePath(name) };
}

QString progress(const QString &path, std::int64_t received, std::int64_t total)
{
    const QString so = total > 0 ? QStringLiteral("%1 %").arg(received * 100 / total) : sizeText(received);
    return QStringLiteral("Download läuft: %1 – %2").arg(fileNameOf(path), so);
}

QString finished(const QString &path)
{
    return QStringLiteral("Download abgeschlossen: %1").arg(QDir::toNativeSeparators(path));
}

QString failed(const QString &path, DownloadFailure failure)
{
    return QStringLiteral("Download fehlgeschlagen: %1 – %2").arg(fileNameOf(path), reasonText(failure));
}

} // namespace FileDownloadTexts
