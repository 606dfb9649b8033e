// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCommands.h"

#include "platform/WebBrowser.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

PageCommands::PageCommands(WebBrowser &browser, QWidget *surface)
    : browser_(browser)
    , surface_(surface)
{
}

void PageCommands::searchOnPage()
{
    BrowserDocument *document = browser_.Document();
    if (!document)
        return;
    try {
        document->Exec(
            BrowserDocument::BrowserCommandGroup, BrowserDocument::FindCommand, WebBrowser::OLECMDEXECOPT_DEFAULT);
    } catch (const std::exception &) {
        // The find dialog is the browser's own; when it cannot come, the page simply stays as it is.
    }
}

void PageCommands::print()
{
    browser_.ExecWB(WebBrowser::OLECMDID_PRINT, WebBrowser::OLECMDEXECOPT_DONTPROMPTUSER);
}

void PageCommands::printFinished(const std::optional<QString> &failure)
{
    if (failure)
        throw BrowserError(failure->toStdString());
}

void PageCommands::copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw std::runtime_error("no clipboard");
    clipboard->clear();
    // The surface paints the view's rectangle as the screen shows it, at the screen's own pixel density.
    const QWidget *view = browser_.view();
    const QPixmap picture = surface_->grab(QRect(view->mapTo(surface_, QPoint(0, 0)), view->size()));
    if (picture.isNull())
        throw std::runtime_error("the browser's area could not be taken");
    clipboard->setImage(picture.toImage());
}
