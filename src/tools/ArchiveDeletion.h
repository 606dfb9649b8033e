// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deleting copies of the archive: first a plan (which copies, how many, how large) for the reader to confirm,
// then each copy moved to the desktop's trash, its page first and its "_files" folder after it. A page never
// stands without its files: a page that cannot go keeps its files with it, and a "_files" folder left behind
// alone is no page offline reading could open. Nothing is removed outright, nothing but a copy's page and its
// "_files" folder is touched.

#include "tools/ArchiveListing.h"

#include <QDate>
#include <QStringList>

#include <cstdint>
#include <vector>

class Trash;

struct DeletionPlan {
    // In the order they go.
    std::vector<ArchiveCopy> copies;
    // Their apparent size: each page and every file below its "_files" (copySize).
    std::uintmax_t bytes = 0;
    // What could not be read while sizing them; its bytes are not in bytes.
    QStringList skipped;

    std::size_t count() const { return copies.size(); }
};

// The chosen copies, as they are.
DeletionPlan planCopies(std::vector<ArchiveCopy> copies);

// Every copy of these papers dated before the last keptDays days, today the last of them: with 7 on 14 March
// the copies of 8 to 14 March stay. A copy whose name carries no day, or a day after today, is never among
// them; keptDays below 1 plans nothing.
DeletionPlan planOlderCopies(const std::vector<ArchivePaper> &papers, int keptDays, const QDate &today);

struct DeletionOutcome {
    // Copies whose page went to the trash.
    std::size_t moved = 0;
    // One line for each page or "_files" folder that stayed, naming it and the cause.
    QStringList failures;
};

// Moves each copy of the plan to the trash: its page, then its "_files" folder; a page that stays keeps its
// folder.
DeletionOutcome trashCopies(const DeletionPlan &plan, Trash &trash);
