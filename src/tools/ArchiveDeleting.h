// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deleting copies from the archive window: the reader is asked first, with the count and the size, then the
// copies go to the desktop's trash, and what stayed is said. On "Nein" nothing is touched.

#include "tools/ArchiveDeletion.h"

#include <QString>

#include <optional>

class Dialogs;
class Messages;
class QWidget;
class Trash;

class ArchiveDeleting {
public:
    // The questions and messages show over owner.
    ArchiveDeleting(Dialogs &dialogs, Messages &messages, Trash &trash, QWidget *owner);

    // Asks the question for a plan that holds copies, and moves them on "Ja"; nothing for an empty plan or a
    // "Nein". A plan sized without all of its files says so below the question.
    std::optional<DeletionOutcome> confirmAndMove(const DeletionPlan &plan, const QString &question);

private:
    Dialogs &dialogs_;
    Messages &messages_;
    Trash &trash_;
    QWidget *owner_;
};
