// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tool button's hint (its tool tip, also read out by screen readers) and its flat or raised look.

class QString;
class QToolButton;

void setHint(QToolButton *button, const QString &hint);
// Flat buttons show a border only under the mouse; a raised one keeps it, marking an open list.
void setRaisedLook(QToolButton *button, bool raised);
