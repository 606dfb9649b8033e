// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document of the program's browser for the browser's own commands: the find command opens the
// browser's find dialog over the page, one dialog per browser, kept until the browser goes.

#include "platform/WebBrowser.h"

#include <QPointer>

class PageFindDialog;
class QWebEnginePage;
class QWidget;

class WebEngineDocument : public BrowserDocument {
public:
    WebEngineDocument(QWebEnginePage *page, QWidget *view);
    ~WebEngineDocument() override;

    // Only the find command of the browser's command group is known; it ignores the option.
    void Exec(const QUuid &group, unsigned commandId, unsigned option) override;

private:
    QWebEnginePage *page_;
    QWidget *view_;
    QPointer<PageFindDialog> findDialog_;
};
