#include "BrowserZoomWheel.h"

#include <QChildEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int Notch = 120;

} // namespace

BrowserZoomWheel::BrowserZoomWheel(QWidget *view, std::function<void(int notches)> turned)
    : QObject(view)
    , view_(view)
    , turned_(std::move(turned))
{
    view->installEventFilter(this);
    for (QObject *child : view->children())
        watch(child);
}

void BrowserZoomWheel::watch(QObject *child)
{
    if (child->isWidgetType())
        child->installEventFilter(this);
}

bool BrowserZoomWheel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_ && event->type() == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent *>(event)->child());
        return false;
    }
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
