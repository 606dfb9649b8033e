// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule "nur die letzten N Tage behalten": off unless the reader sets it. After each save of the front pages
// it moves the older copies of the papers just saved to the trash (other papers keep theirs: the reader chose
// to save these), and the save's summary says what went.

#include <QDate>
#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

class Trash;
class UserSettings;

// The days the rule keeps, or nothing while it is off. A stored value that is no whole number of at least 1
// reads as off.
std::optional<int> keptDays(const UserSettings &settings);
// Turns the rule on for these days, or off with nothing (or a number below 1).
void setKeptDays(UserSettings &settings, std::optional<int> days);

// Applies the rule to the copies in these page folders. Nothing while it is off; else the lines for the
// summary: how many copies went to the trash, then one line for each that stayed.
QStringList applyKeepRule(const UserSettings &settings, Trash &trash,
    const std::vector<std::filesystem::path> &paperFolders, const QDate &today);
