// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The globe fills the upper left of a 64-unit canvas.
void drawGlobe(QPainter &p)
{
    const QRectF globe(2, 2, 46, 46);
    QRadialGradient sea(QPointF(18, 16), 34);
    sea.setColorAt(0, QColor(110, 175, 240));
    sea.setColorAt(1, QColor(25, 80, 170));
    p.setPen(QPen(QColor(15, 50, 120), 2));
    p.setBrush(sea);
    p.drawEllipse(globe);

    QPainterPath land;
    land.moveTo(12, 12);
    land.cubicTo(20, 6, 28, 10, 25, 18);
    land.cubicTo(22, 25, 30, 28, 26, 36);
    land.cubicTo(22, 42, 14, 36, 15, 28);
    land.cubicTo(16, 22, 6, 20, 12, 12);
    land.moveTo(32, 24);
    land.cubicTo(38, 20, 45, 24, 43, 31);
    land.cubicTo(41, 37, 34, 36, 32, 24);
    QPainterPath clip;
    clip.addEllipse(globe);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 165, 80));
    p.drawPath(land.intersected(clip));

    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(15, 2, 20, 46));
    p.drawLine(QPointF(2, 25), QPointF(48, 25));
}

// The newspaper lies over the lower right, with a headline and columns.
void drawNewspaper(QPainter &p)
{
    const QRectF sheet(26, 26, 36, 34);
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(250, 250, 242));
    p.drawRoundedRect(sheet, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(30, 30, 28, 5));
    p.setBrush(QColor(120, 120, 120));
    for (double y = 39; y < 56; y += 4) {
        p.drawRect(QRectF(30, y, 12, 2));
        p.drawRect(QRectF(46, y, 12, 2));
    }
}

} // namespace

namespace ProgramIcon {

QImage image(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    drawGlobe(painter);
    drawNewspaper(painter);
    return picture;
}

QIcon icon()
{
    QIcon result;
    for (const int size : Sizes)
        result.addPixmap(QPixmap::fromImage(image(size)));
    return result;
}

} // namespace ProgramIcon
