// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

// The pictures built into the windows library; a static library's resources must be registered by hand.
static void registerBuiltInPictures()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

void drawGlobe(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 60, 140), 1));
    p.setBrush(QColor(70, 140, 230));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 70));
    p.drawEllipse(QRectF(4, 4, 4, 5));
    p.drawEllipse(QRectF(8.5, 8, 4, 3.5));
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void drawSkyline(QPainter &p)
{
    p.setPen(QColor(60, 60, 80));
    p.setBrush(QColor(120, 130, 160));
    p.drawRect(1, 7, 3, 8);
    p.drawRect(5, 2, 4, 13);
    p.drawRect(10, 5, 4, 10);
    p.setPen(QColor(250, 220, 90));
    for (int y = 4; y < 14; y += 3)
        p.drawPoint(7, y);
    for (int y = 7; y < 14; y += 3)
        p.drawPoint(12, y);
}

void drawNewspaper(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(245, 245, 235));
    p.drawRoundedRect(QRectF(1.5, 3.5, 12, 10), 1, 1);
    p.setBrush(QColor(215, 215, 200));
    p.drawEllipse(QRectF(10.5, 3.5, 4, 10));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.drawLine(QPointF(3, 6), QPointF(9, 6));
    p.drawLine(QPointF(3, 8.5), QPointF(9, 8.5));
    p.drawLine(QPointF(3, 11), QPointF(9, 11));
}

// The tree pictures are drawn on a 16-unit canvas; drawing each size anew keeps them sharp on
// screens scaled by 1.5, 2 or 3.
QIcon drawnIcon(void (*draw)(QPainter &))
{
    QIcon icon;
    for (const int size : { 16, 24, 32, 48 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.scale(size / 16.0, size / 16.0);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

namespace Pictures {

QIcon treePicture(int index)
{
    switch (index) {
    case 0:
        return drawnIcon(drawGlobe);
    case 1:
        return drawnIcon(drawSkyline);
    default:
        return drawnIcon(drawNewspaper);
    }
}

QPixmap titlePicture()
{
    registerBuiltInPictures();
    return QPixmap(QStringLiteral(":/lesarium/title.png"));
}

} // namespace Pictures
