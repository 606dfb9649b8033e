// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of file downloads: the save dialog's proposal, progress and end in the status line.

#include "tools/FileDownloadTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDownloadTexts, TheSaveDialogProposesTheSitesNameInTheDownloadFolderAndNothingOutsideIt)
{
    const struct {
        const char *name;
        QString suggested;
        QString proposed;
    } rows[] = {
        { "the site's name", QStringLiteral("ausgabe.zip"), QStringLiteral("/home/leser/Downloads/ausgabe.zip") },
        { "umlauts and blanks stay", QStringLiteral("Größte Ausgabe.zip"),
            QStringLiteral("/home/leser/Downloads/Größte Ausgabe.zip") },
        { "a name with folders keeps only its last part", QStringLiteral("../../.bashrc"),
            QStringLiteral("/home/leser/Downloads/.bashrc") },
        { "no name", QString(), QStringLiteral("/home/leser/Downloads/download") },
        { "a name of dots", QStringLiteral(".."), QStringLiteral("/home/leser/Downloads/download") },
        { "a single dot", QStringLiteral("."), QStringLiteral("/home/leser/Downloads/download") },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const SaveFileDialog dialog = FileDownloadTexts::saveDialog(row.suggested, "/home/leser/Downloads");
        EXPECT_EQ(dialog.title, QStringLiteral("Datei speichern"));
        EXPECT_EQ(dialog.proposedPath, row.proposed);
    }
}

TEST(FileDownloadTexts, ProgressSaysTheShareOrTheBytesSoFarAndTheEndSaysWhereOrWhy)
{
    const QString path = QStringLiteral("/home/leser/Downloads/ausgabe.zip");
    const struct {
        const char *name;
        QString text;
        QString expected;
    } rows[] = {
        { "share of a known size", FileDownloadTexts::progress(path, 450, 1000),
            QStringLiteral("Download läuft: ausgabe.zip – 45 %") },
        { "small unknown size", FileDownloadTexts::progress(path, 300 * 1024, -1),
            QStringLiteral("Download läuft: ausgabe.zip – 300 KB") },
        { "large unknown size", FileDownloadTexts::progress(path, 5 * 1024 * 1024 + 512 * 1024, 0),
            QStringLiteral("Download läuft: ausgabe.zip – 5,5 MB") },
        { "done", FileDownloadTexts::finished(path),
            QStringLiteral("Download abgeschlossen: /home/leser/Downloads/ausgabe.zip") },
        { "the file", FileDownloadTexts::failed(path, DownloadFailure::File),
            QStringLiteral("Download fehlgeschlagen: ausgabe.zip – Die Datei konnte nicht geschrieben werden "
                           "(Ordner, Rechte oder freier Platz).") },
        { "the network", FileDownloadTexts::failed(path, DownloadFailure::Network),
            QStringLiteral("Download fehlgeschlagen: ausgabe.zip – Die Verbindung wurde unterbrochen.") },
        { "the server", FileDownloadTexts::failed(path, DownloadFailure::Server),
            QStringLiteral("Download fehlgeschlagen: ausgabe.zip – Der Server hat die Datei nicht geliefert.") },
        { "cancelled", FileDownloadTexts::failed(path, DownloadFailure::Cancelled),
            QStringLiteral("Download fehlgeschlagen: ausgabe.zip – Abgebrochen.") },
        { "another cause", FileDownloadTexts::failed(path, DownloadFailure::Other),
            QStringLiteral("Download fehlgeschlagen: ausgabe.zip – Unbekannter Fehler.") },
    };
    for (const auto &row : rows)
        EXPECT_EQ(row.text, row.expected) << row.name;
}

} // namespace
