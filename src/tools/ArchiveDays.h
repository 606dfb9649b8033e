// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paper's copies by day, for the month view: which days have copies, and which copy a day stands for.

#include "tools/ArchiveListing.h"

#include <QDate>
#include <QList>

#include <optional>
#include <vector>

// The days that have at least one copy, newest first, each once.
QList<QDate> daysWithCopies(const std::vector<ArchiveCopy> &copies);

// The position of the day's newest copy among copies (newest first), or none when the day has no copy.
std::optional<std::size_t> copyOfDay(const std::vector<ArchiveCopy> &copies, const QDate &day);
