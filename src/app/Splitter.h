// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thin bar the user drags to change the width of the control on its left.

#include <QWidget>

class Splitter : public QWidget {
    Q_OBJECT
public:
    explicit Splitter(QWidget *parent = nullptr);

signals:
    // The bar was dragged by dx pixels.
    void dragged(int dx);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int lastX_ = 0;
};
