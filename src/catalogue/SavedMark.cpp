// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedMark.h"

// Writes days in one fixed pattern, so 5 March 2008 gives 05.03.2008.
QString copyDayText(const QDate &day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

QString savedMarkText(const QDate &newest)
{
    return QStringLiteral("Gespeichert, zuletzt am %1").arg(copyDayText(newest));
}
