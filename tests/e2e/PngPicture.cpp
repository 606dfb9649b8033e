// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngPicture.h"

#include <QBuffer>
#include <QImage>

// Paints an RGB32 image, which drops the colour's alpha, and has Qt's PNG writer fill the returned
// bytes through a buffer.
QByteArray pngPicture(int width, int height, const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
