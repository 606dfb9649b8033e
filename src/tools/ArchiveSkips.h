// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines that say what the archive's listing and sizes left out, one wording for each reason.

#include <QString>
#include <QStringList>

#include <filesystem>

// Adds the line to what was left out, where the caller wants to know.
void noteSkipped(QStringList *skipped, const QString &line);

// A folder or file that could not be read.
QString unreadableLine(const std::filesystem::path &path);
// A symbolic link, which is never followed.
QString linkSkippedLine(const std::filesystem::path &path);
// A "…_files" folder with no page beside it.
QString filesWithoutPageLine(const std::filesystem::path &path);
