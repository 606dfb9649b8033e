// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often a page may ask the reader: from its second dialog on the reader may silence it, and a silenced
// page gets its answers at once, without a dialog (PageDialogAnswer::unheard), until another page is shown.

#include "platform/PageDialog.h"

class PageDialogRule {
public:
    // A new document is shown: it may ask again.
    void newPage();
    bool silenced() const { return silenced_; }
    // The request as it is to be shown: the tick is offered from the page's second dialog on.
    PageDialogRequest prepare(PageDialogRequest request) const;
    // The reader answered a dialog of this page.
    void answered(const PageDialogAnswer &answer);

private:
    int shown_ = 0;
    bool silenced_ = false;
};
