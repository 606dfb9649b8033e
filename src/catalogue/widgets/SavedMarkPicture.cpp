// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedMarkPicture.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Drawn on a 16-unit canvas: a green disc, ringed in white so that it stands apart from any picture below it.
void drawTick(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(30, 140, 60));
    p.drawEllipse(QRectF(8.2, 8.2, 7.4, 7.4));
    QPainterPath tick;
    tick.moveTo(9.9, 12.0);
    tick.lineTo(11.4, 13.5);
    tick.lineTo(14.0, 10.4);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

} // namespace

QIcon withSavedMark(const QIcon &picture)
{
    QList<QSize> sizes = picture.availableSizes();
    if (sizes.isEmpty())
        sizes = { QSize(16, 16) };
    QIcon marked;
    for (const QSize &size : std::as_const(sizes)) {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.paint(&painter, QRect(QPoint(0, 0), size));
        painter.scale(size.width() / 16.0, size.height() / 16.0);
        drawTick(painter);
        painter.end();
        marked.addPixmap(pixmap);
    }
    return marked;
}
