// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveDeleting.h"

#include "platform/Dialogs.h"
#include "roles/Messages.h"
#include "tools/ArchiveTexts.h"

// Puts a yes/no question before trashCopies and afterwards reports only what stayed. An empty plan
// and a refusal both return nothing, while an outcome comes back even when no copy could be moved,
// so a caller can tell a refusal from a failed move.
ArchiveDeleting::ArchiveDeleting(Dialogs &dialogs, Messages &messages, Trash &trash, QWidget *owner)
    : dialogs_(dialogs)
    , messages_(messages)
    , trash_(trash)
    , owner_(owner)
{
}

std::optional<DeletionOutcome> ArchiveDeleting::confirmAndMove(const DeletionPlan &plan, const QString &question)
{
    if (plan.count() == 0)
        return std::nullopt;
    QString asked = question;
    if (!plan.skipped.isEmpty())
        asked += QStringLiteral("\n\rNicht alle Dateien waren lesbar; die Größe ist die der lesbaren.");
    if (!dialogs_.askYesNo(owner_, asked))
        return std::nullopt;
    DeletionOutcome outcome = trashCopies(plan, trash_);
    if (!outcome.failures.isEmpty())
        messages_.inform(owner_, ArchiveTexts::stayedText(outcome.failures));
    return outcome;
}
