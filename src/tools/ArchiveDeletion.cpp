// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchiveDeletion.h"

#include "platform/Trash.h"
#include "tools/ArchiveSizes.h"

// Plans deletions without touching a file, then works through the finished plan copy by copy.
// planOlderCopies only chooses by date and hands its choice to planCopies, so both kinds of plan
// are sized alike.
DeletionPlan planCopies(std::vector<ArchiveCopy> copies)
{
    DeletionPlan plan;
    plan.copies = std::move(copies);
    // Walks plan.copies, since the parameter was moved from above.
    for (const ArchiveCopy &copy : plan.copies)
        plan.bytes += copySize(copy, &plan.skipped);
    return plan;
}

DeletionPlan planOlderCopies(const std::vector<ArchivePaper> &papers, int keptDays, const QDate &today)
{
    if (keptDays < 1 || !today.isValid())
        return {};
    // Today is itself a kept day, hence the 1: keeping 1 day gives addDays(0), so yesterday's copy
    // already goes.
    const QDate firstKept = today.addDays(1 - keptDays);
    std::vector<ArchiveCopy> older;
    for (const ArchivePaper &paper : papers) {
        for (const ArchiveCopy &copy : paper.copies) {
            if (copy.day.isValid() && copy.day < firstKept)
                older.push_back(copy);
        }
    }
    return planCopies(std::move(older));
}

DeletionOutcome trashCopies(const DeletionPlan &plan, Trash &trash)
{
    DeletionOutcome outcome;
    for (const ArchiveCopy &copy : plan.copies) {
        if (const std::optional<QString> refusal = trash.moveToTrash(copy.page)) {
            outcome.failures << *refusal;
            continue;
        }
        // Counted as soon as the page has gone; a folder that then stays adds a failure line
        // without lowering the count.
        ++outcome.moved;
        if (!copy.files)
            continue;
        if (const std::optional<QString> refusal = trash.moveToTrash(*copy.files))
            outcome.failures << *refusal;
    }
    return outcome;
}
