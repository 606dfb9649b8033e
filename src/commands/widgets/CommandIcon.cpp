// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandIcon.h"

#include <QApplication>
#include <QMetaEnum>
#include <QStyle>

QIcon commandIcon(const CommandPicture &picture)
{
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(picture.themeName));
    if (!themed.isNull())
        return themed;
    bool known = false;
    const int fallback = QMetaEnum::fromType<QStyle::StandardPixmap>().keyToValue(picture.fallback, &known);
    return known ? QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(fallback)) : QIcon();
}
