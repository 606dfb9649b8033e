// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserZoomWheel.h"

#include <QWheelEvent>

namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int Notch = 120;

} // namespace

BrowserZoomWheel::BrowserZoomWheel(QWidget *view, std::function<void(int notches)> turned)
    : ViewChildWatch(view)
    , turned_(std::move(turned))
{
}

bool BrowserZoomWheel::watchedEvent(QObject *, QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    pending_ += wheel->angleDelta().y();
    const int notches = pending_ / Notch;
    pending_ -= notches * Notch;
    if (notches != 0)
        turned_(notches);
    return true;
}
