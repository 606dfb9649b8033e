// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveSkips.h"

#include "platform/PathText.h"

// Puts each reason for leaving an entry out into one German line, and appends lines to a list.
QString unreadableLine(const std::filesystem::path &path)
{
    return QStringLiteral("Nicht lesbar: %1").arg(displayText(path));
}

QString linkSkippedLine(const std::filesystem::path &path)
{
    return QStringLiteral("Verknüpfung übergangen: %1").arg(displayText(path));
}

QString filesWithoutPageLine(const std::filesystem::path &path)
{
    return QStringLiteral("Ordner ohne Seite: %1").arg(displayText(path));
}

void noteSkipped(QStringList *skipped, const QString &line)
{
    // Callers may pass null; the line is then dropped.
    if (skipped)
        *skipped << line;
}
