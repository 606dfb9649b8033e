// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a small one-coloured PNG picture, for the pictures the test pages serve and save.

#include <QByteArray>
#include <QColor>

QByteArray pngPicture(int width, int height, const QColor &colour);
