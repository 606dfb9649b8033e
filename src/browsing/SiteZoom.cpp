// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteZoom.h"

#include "ZoomSteps.h"

#include <cmath>

namespace {

QString keyOf(const QString &site)
{
    return QStringLiteral("Zoom/") + site;
}

} // namespace

SiteZoom::SiteZoom(UserSettings &settings)
    : settings_(settings)
{
}

double SiteZoom::zoomFor(const QString &site) const
{
    if (site.isEmpty())
        return 1;
    const std::optional<QString> text = settings_.value(keyOf(site));
    if (!text)
        return 1;
    bool number = false;
    const double zoom = text->toDouble(&number);
    return number && ZoomSteps::isUsable(zoom) ? zoom : 1;
}

void SiteZoom::remember(const QString &site, double zoom)
{
    if (site.isEmpty())
        return;
    if (std::abs(zoom - 1) < 0.001) {
        forget(site);
        return;
    }
    settings_.setValue(keyOf(site), QString::number(zoom));
}

void SiteZoom::forget(const QString &site)
{
    if (!site.isEmpty())
        settings_.remove(keyOf(site));
}
