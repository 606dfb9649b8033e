// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's texts while a page loads, as the tests wait for them.

#include <QString>

inline const QString StatusSearching = QStringLiteral("Suchen ... suchen ... suchen ...");
inline const QString StatusFound = QStringLiteral("Gefunden! ... Ladevorgang läuft ... läuft ...");
inline const QString StatusComplete = QStringLiteral("Seite ist komplett geladen!");
