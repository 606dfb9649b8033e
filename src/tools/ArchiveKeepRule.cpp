// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveKeepRule.h"

#include "platform/UserSettings.h"
#include "tools/ArchiveDeletion.h"

#include <QStringList>

#include <set>

namespace {

// Stores the number of days in the user's settings and, while one is set, moves older copies to
// the trash without asking. applyKeepRule reads the setting, lists each folder afresh, lets
// planOlderCopies choose and trashCopies move, and turns the outcome into summary lines.
const QString KeptDaysKey = QStringLiteral("Archiv/LetzteTage");

QString movedLine(int days, std::size_t moved)
{
    const QString rule = days == 1 ? QStringLiteral("Nur den letzten Tag behalten")
                                   : QStringLiteral("Nur die letzten %1 Tage behalten").arg(days);
    if (moved == 0)
        return rule + QStringLiteral(": keine ältere Kopie in den Papierkorb verschoben");
    if (moved == 1)
        return rule + QStringLiteral(": 1 ältere Kopie in den Papierkorb verschoben");
    return rule + QStringLiteral(": %1 ältere Kopien in den Papierkorb verschoben").arg(moved);
}

} // namespace

std::optional<int> keptDays(const UserSettings &settings)
{
    const std::optional<QString> text = settings.value(KeptDaysKey);
    if (!text)
        return std::nullopt;
    bool number = false;
    const int days = text->toInt(&number);
    // Text such as "7 Tage" fails the conversion, while "0" and "-3" convert but are below 1; all
    // three read as off.
    if (!number || days < 1)
        return std::nullopt;
    return days;
}

void setKeptDays(UserSettings &settings, std::optional<int> days)
{
    // Off is stored as a missing key, the same state as a rule that was never set.
    if (!days || *days < 1)
        settings.remove(KeptDaysKey);
    else
        settings.setValue(KeptDaysKey, QString::number(*days));
}

QStringList applyKeepRule(const UserSettings &settings, Trash &trash,
    const std::vector<std::filesystem::path> &paperFolders, const QDate &today)
{
    const std::optional<int> days = keptDays(settings);
    if (!days)
        return {};
    // A folder named twice (two catalogue lines of one paper) is read once.
    const std::set<std::filesystem::path> folders(paperFolders.begin(), paperFolders.end());
    std::vector<ArchivePaper> papers;
    // planOlderCopies looks only at the copies, so names and catalogue position stay empty. A
    // folder that cannot be read gives no copies and no summary line.
    for (const std::filesystem::path &folder : folders)
        papers.push_back({ folder, {}, {}, std::nullopt, copiesIn(folder) });
    const DeletionOutcome outcome = trashCopies(planOlderCopies(papers, *days, today), trash);
    // The count comes first even when nothing moved, so a summary without it means the rule is
    // off.
    return QStringList { movedLine(*days, outcome.moved) } + outcome.failures;
}
