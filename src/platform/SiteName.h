// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The site a page's address belongs to, in the three forms the program names it by. No form shows anything the
// page could make up: never the user, the path, the query or the fragment.

#include <QString>

class QUrl;

enum class SiteForm {
    // The key of what is kept per site: the host in plain letters (international names encoded), lower case,
    // without the port; local files, whose addresses have no host, are the one site "local files".
    Key,
    // The host as the reader reads it, with the port when the address names one; empty without a host.
    Host,
    // Scheme, host and port ("https://www.example.de:8443"), as a login names the site.
    Origin,
};

QString siteOf(const QUrl &address, SiteForm form);
