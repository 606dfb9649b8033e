// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormSurface.h"

#include <QPainter>

FormSurface::FormSurface(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void FormSurface::paintEvent(QPaintEvent *)
{
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

void FormSurface::resizeEvent(QResizeEvent *)
{
    if (onResize)
        onResize();
}
