// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDialogs.h"

#include "platform/Dialogs.h"
#include "platform/WebBrowser.h"

PageDialogs::PageDialogs(Dialogs &dialogs, const WebBrowser &browser)
    : dialogs_(dialogs)
    , browser_(browser)
{
}

std::unique_ptr<OpenPageDialog> PageDialogs::ask(const PageDialogRequest &request, PageDialogReply reply)
{
    if (rule_.silenced()) {
        reply(PageDialogAnswer::unheard(request.kind));
        return nullptr;
    }
    return dialogs_.openPageDialog(
        browser_.view(), rule_.prepare(request), [this, reply = std::move(reply)](const PageDialogAnswer &answer) {
            rule_.answered(answer);
            reply(answer);
        });
}
