// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handbook's chapter of every command of the main window, made from the main window's own command table:
// each command's tool button picture and hint, its menu path, its shortcut, and what it does.

#include "Handbook.h"

#include <QKeyCombination>

// The chapter; the tool button pictures go into the handbook's pictures under their control names.
HandbookChapter commandChapter(std::map<QString, QIcon> &pictures);

// What a command does, by the name of its menu item (or of its tool button when it has no menu item);
// empty for a command the handbook does not explain yet.
QString commandExplanation(const QString &controlName);

// A shortcut as the handbook and a German keyboard write it ("Strg+F", "Alt+Pfeil links").
QString shortcutText(QKeyCombination key);
