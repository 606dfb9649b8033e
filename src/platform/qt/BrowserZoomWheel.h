// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Takes the mouse wheel turned with Ctrl held over the browser's view from the engine, whose own zoom would
// neither follow the program's zoom levels nor be remembered, and reports it in whole notches instead.

#include "ViewChildWatch.h"

#include <functional>

class BrowserZoomWheel : public ViewChildWatch {
public:
    // Watches the view's child widgets, present and future; owned by the view. turned gets the notches,
    // positive away from the reader.
    BrowserZoomWheel(QWidget *view, std::function<void(int notches)> turned);

protected:
    bool watchedEvent(QObject *watched, QEvent *event) override;

private:
    std::function<void(int)> turned_;
    // A touchpad turns in small parts of a notch; they add up until a notch is whole.
    int pending_ = 0;
};
