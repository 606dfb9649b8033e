// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the catalogue names a paper's saved copies: the day of a copy as the reader reads dates, and the word on
// a paper of the tree that has copies, for its tool tip and a screen reader.

#include <QDate>
#include <QString>

// "TT.MM.JJJJ" (14.03.2008).
QString copyDayText(const QDate &day);

// "Gespeichert, zuletzt am 14.03.2008" for the day of the newest copy.
QString savedMarkText(const QDate &newest);
