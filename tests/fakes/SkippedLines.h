// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines the archive gives for what it skipped, as the tests state and compare them: UTF-8 in the order of
// their bytes, since they come in the order of a folder's entries, which the file system chooses. A failure then
// prints readable text.

#include "platform/PathText.h"

#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline const char *const Unreadable = "Nicht lesbar: ";
inline const char *const LinkSkipped = "Verknüpfung übergangen: ";
inline const char *const FilesWithoutPage = "Ordner ohne Seite: ";

// A reason and the path it names, below the store; an empty path names the store.
struct Skip {
    const char *reason;
    std::filesystem::path relative;
};

inline std::vector<std::string> sortedLines(const QStringList &lines)
{
    std::vector<std::string> texts;
    for (const QString &line : lines)
        texts.push_back(line.toStdString());
    std::sort(texts.begin(), texts.end());
    return texts;
}

inline std::vector<std::string> sortedLines(const std::filesystem::path &store, const std::vector<Skip> &skips)
{
    QStringList lines;
    for (const Skip &skip : skips)
        lines << QString::fromUtf8(skip.reason) + displayText(skip.relative.empty() ? store : store / skip.relative);
    return sortedLines(lines);
}
