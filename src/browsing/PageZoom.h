// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom of the page on screen: the zoom commands step it through the usual levels and remember it for the
// page's site; a page that is shown gets the zoom of its site.

#include "SiteZoom.h"

class WebBrowser;

class PageZoom {
public:
    PageZoom(WebBrowser &browser, UserSettings &settings);

    // "Vergrößern", "Verkleinern", "Originalgröße" (the last forgets the site's zoom).
    void zoomIn();
    void zoomOut();
    void reset();
    // The mouse wheel turned with Ctrl held: so many levels larger, or smaller when negative.
    void wheel(int steps);
    // The main frame shows a page of this address, new or the same one after a move inside it.
    void pageShown(const QString &url);

private:
    void setZoom(double zoom);

    WebBrowser &browser_;
    SiteZoom sites_;
    // The site of the page on screen.
    QString site_;
};
