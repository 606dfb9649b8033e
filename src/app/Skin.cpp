// SPDX-License-Identifier: GPL-3.0-or-later
#include "Skin.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

void applySkin(QApplication &application)
{
    // Desktops without an icon theme of their own still get full-colour pictures.
    QIcon::setFallbackThemeName(QStringLiteral("Tango"));
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = application.style()->standardPalette();
    const QColor silver(192, 192, 192);
    palette.setColor(QPalette::Window, silver);
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    application.setPalette(palette);
}
