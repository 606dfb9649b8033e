// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event filter on a view and on each of its child widgets, present and future: the engine replaces the
// widget that draws the page whenever a page from another process comes on screen.

#include <QObject>
#include <QPointer>

class QWidget;

class ViewChildWatch : public QObject {
public:
    // Owned by the view.
    explicit ViewChildWatch(QWidget *view);

protected:
    // The view's and its children's events, except the view's news of a child, which this class handles.
    virtual bool watchedEvent(QObject *watched, QEvent *event) = 0;
    QWidget *view() const;

private:
    bool eventFilter(QObject *watched, QEvent *event) final;
    void watch(QObject *child);

    QPointer<QWidget> view_;
};
