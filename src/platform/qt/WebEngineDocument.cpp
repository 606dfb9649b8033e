// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngineDocument.h"

#include "PageFindDialog.h"

WebEngineDocument::WebEngineDocument(QWebEnginePage *page, QWidget *view)
    : page_(page)
    , view_(view)
{
}

WebEngineDocument::~WebEngineDocument()
{
    delete findDialog_.data();
}

void WebEngineDocument::Exec(const QUuid &group, unsigned commandId, unsigned)
{
    if (group != BrowserCommandGroup || commandId != FindCommand)
        throw BrowserError("unknown document command");
    // Made on first use, when the view sits in the window the dialog belongs to.
    if (!findDialog_)
        findDialog_ = new PageFindDialog(page_, view_->window());
    findDialog_->present();
}
