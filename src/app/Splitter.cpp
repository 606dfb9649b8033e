// SPDX-License-Identifier: GPL-3.0-or-later
#include "Splitter.h"

#include <QMouseEvent>

Splitter::Splitter(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::SplitHCursor);
    setAutoFillBackground(true);
}

void Splitter::mousePressEvent(QMouseEvent *event)
{
    lastX_ = event->globalPosition().toPoint().x();
}

void Splitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int x = event->globalPosition().toPoint().x();
    emit dragged(x - lastX_);
    lastX_ = x;
}
