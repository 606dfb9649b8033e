#pragma once
// Keeps the browser's focus plain when the engine swaps its widget (a page from another process replaces
// the one on screen). Qt would pass the focus on as by Tab, and the engine then focuses the page's first
// link; here the hidden widget lets the focus go and the view takes it again, as an ordinary focus.

#include <QObject>
#include <QPointer>

class QWidget;

class BrowserFocusKeeper : public QObject {
public:
    // Watches the view's child widgets, present and future; owned by the view.
    explicit BrowserFocusKeeper(QWidget *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QObject *child);
    bool holdsFocus(QWidget *widget) const;

    QPointer<QWidget> view_;
};
