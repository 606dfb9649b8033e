// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's own surface: the parent of its controls, on which it paints their shadows.

#include <QWidget>

#include <functional>

class FormSurface : public QWidget {
    Q_OBJECT
public:
    explicit FormSurface(QWidget *parent = nullptr);

    std::function<void(QPainter &)> onPaint;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
