// SPDX-License-Identifier: GPL-3.0-or-later
// The site of an address in its three forms: the key of what is kept per site, the host a page's dialog names,
// and the origin a login names. None shows the user, path, query or fragment an address carries.

#include "platform/SiteName.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(SiteName, EachFormOfAnAddress)
{
    const struct {
        const char *name, *address, *key, *host, *origin;
    } rows[] = {
        { "path, query and fragment", "https://www.Zeitung.de/politik/artikel.html?seite=2#oben", "www.zeitung.de",
            "www.zeitung.de", "https://www.zeitung.de" },
        { "address with a port", "http://127.0.0.1:8080/", "127.0.0.1", "127.0.0.1:8080", "http://127.0.0.1:8080" },
        { "local name with a port", "http://localhost:8080/", "localhost", "localhost:8080", "http://localhost:8080" },
        { "named port", "http://www.zeitung.de:8080/", "www.zeitung.de", "www.zeitung.de:8080",
            "http://www.zeitung.de:8080" },
        { "usual port named", "http://www.zeitung.de:80/", "www.zeitung.de", "www.zeitung.de:80",
            "http://www.zeitung.de:80" },
        { "user and password", "https://user:geheim@www.zeitung.de:8443/", "www.zeitung.de", "www.zeitung.de:8443",
            "https://www.zeitung.de:8443" },
        { "international name", "http://müller-blatt.de/", "xn--mller-blatt-thb.de", "müller-blatt.de",
            "http://müller-blatt.de" },
        { "IPv6 address", "http://[::1]:8080/", "::1", "::1:8080", "http://[::1]:8080" },
        { "local file", "file:///home/leser/lesarium/offline/Seite.htm", "local files", "", "file://" },
        { "no host but a port", "http://:8080/", "", "", "http://:8080" },
        { "no site", "about:blank", "", "", "about:" },
        { "no address", "", "", "", "" },
    };
    for (const auto &row : rows) {
        const QUrl address(QString::fromUtf8(row.address));
        EXPECT_EQ(siteOf(address, SiteForm::Key), QString::fromUtf8(row.key)) << row.name;
        EXPECT_EQ(siteOf(address, SiteForm::Host), QString::fromUtf8(row.host)) << row.name;
        EXPECT_EQ(siteOf(address, SiteForm::Origin), QString::fromUtf8(row.origin)) << row.name;
    }
}

} // namespace
