// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFont.h"

QFont programFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
