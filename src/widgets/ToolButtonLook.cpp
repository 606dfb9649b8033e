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
