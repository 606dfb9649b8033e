// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDialogRule.h"

// Counts answered dialogs per page, so that prepare() offers silencing from the second one on;
// newPage() starts over.
void PageDialogRule::newPage()
{
    shown_ = 0;
    silenced_ = false;
}

PageDialogRequest PageDialogRule::prepare(PageDialogRequest request) const
{
    request.offerSilence = shown_ >= 1;
    return request;
}

void PageDialogRule::answered(const PageDialogAnswer &answer)
{
    ++shown_;
    if (answer.silence)
        silenced_ = true;
}
