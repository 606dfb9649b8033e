// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageZoom.h"

#include "ZoomSteps.h"
#include "platform/SiteName.h"
#include "platform/WebBrowser.h"

#include <QUrl>

PageZoom::PageZoom(WebBrowser &browser, UserSettings &settings)
    : browser_(browser)
    , sites_(settings)
{
}

void PageZoom::zoomIn()
{
    setZoom(ZoomSteps::larger(browser_.zoomFactor()));
}

void PageZoom::zoomOut()
{
    setZoom(ZoomSteps::smaller(browser_.zoomFactor()));
}

void PageZoom::reset()
{
    browser_.setZoomFactor(1);
    sites_.forget(site_);
}

void PageZoom::wheel(int steps)
{
    double zoom = browser_.zoomFactor();
    for (int step = 0; step < steps; ++step)
        zoom = ZoomSteps::larger(zoom);
    for (int step = 0; step > steps; --step)
        zoom = ZoomSteps::smaller(zoom);
    setZoom(zoom);
}

void PageZoom::pageShown(const QString &url)
{
    site_ = siteOf(QUrl(url), SiteForm::Key);
    browser_.setZoomFactor(sites_.zoomFor(site_));
}

void PageZoom::setZoom(double zoom)
{
    browser_.setZoomFactor(zoom);
    sites_.remember(site_, zoom);
}
