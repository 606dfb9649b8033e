// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom the reader chose for each site, kept in the user's settings across runs. A site is the host of a
// page's address; local files count as one site of their own.

#include "platform/UserSettings.h"

#include <QString>

class QUrl;

class SiteZoom {
public:
    explicit SiteZoom(UserSettings &settings);

    // The host of a web address, in lower case ("www.example.de"); "local files" for a local file, whose
    // address has no host; empty for an address of no site (about:blank ...).
    static QString siteOf(const QUrl &address);

    // The remembered zoom; 1 for no site, a site without an entry and an entry that is no usable zoom.
    double zoomFor(const QString &site) const;
    // The page's own size (1) needs no entry and removes it. Nothing is kept for no site.
    void remember(const QString &site, double zoom);
    void forget(const QString &site);

private:
    UserSettings &settings_;
};
