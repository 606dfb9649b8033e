// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the browser's focus plain when the engine swaps its widget (a page from another process replaces
// the one on screen). Qt would pass the focus on as by Tab, and the engine then focuses the page's first
// link; here the hidden widget lets the focus go and the view takes it again, as an ordinary focus.

#include "ViewChildWatch.h"

class BrowserFocusKeeper : public ViewChildWatch {
public:
    using ViewChildWatch::ViewChildWatch;

protected:
    bool watchedEvent(QObject *watched, QEvent *event) override;

private:
    bool holdsFocus(QWidget *widget) const;
};
