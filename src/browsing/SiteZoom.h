// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom the reader chose for each site, kept in the user's settings across runs. A site is named by its
// key (siteOf with SiteForm::Key): the host of a page's address; local files count as one site of their own.

#include "platform/UserSettings.h"

#include <QString>

class SiteZoom {
public:
    explicit SiteZoom(UserSettings &settings);

    // The remembered zoom; 1 for no site, a site without an entry and an entry that is no usable zoom.
    double zoomFor(const QString &site) const;
    // The page's own size (1) needs no entry and removes it. Nothing is kept for no site.
    void remember(const QString &site, double zoom);
    void forget(const QString &site);

private:
    UserSettings &settings_;
};
