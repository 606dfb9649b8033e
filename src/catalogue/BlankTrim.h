// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A catalogue field or node text without the blanks and control characters that pad it at both ends.

#include <QString>

QString trimBlanks(const QString &text);
