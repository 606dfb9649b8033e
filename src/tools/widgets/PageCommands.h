// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's three commands on the page shown: search on the page, print, and copy a picture of
// the browser's area to the clipboard. They act on the browser and the clipboard only and change no control.

#include <QString>

#include <optional>

class QWidget;
class WebBrowser;

class PageCommands {
public:
    // The surface is the main window's drawing area that holds the browser's view.
    PageCommands(WebBrowser &browser, QWidget *surface);

    // Opens the browser's own find dialog. Nothing happens without a document; a failure to read the
    // document throws, a refusal of the dialog is ignored.
    void searchOnPage();
    // Prints the page to the default printer without asking; throws BrowserError when that cannot start.
    void print();
    // The end of a print job: throws BrowserError with the reason when the page was not printed.
    void printFinished(const std::optional<QString> &failure);
    // Replaces the clipboard's contents with a picture of what the browser's area shows, pixel for pixel.
    void copy();

private:
    WebBrowser &browser_;
    QWidget *surface_;
};
