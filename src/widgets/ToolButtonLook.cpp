// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolButtonLook.h"

#include <QToolButton>

void setHint(QToolButton *button, const QString &hint)
{
    button->setToolTip(hint);
    button->setAccessibleName(hint);
}

void setRaisedLook(QToolButton *button, bool raised)
{
    button->setAutoRaise(!raised);
}
