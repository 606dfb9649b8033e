// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteName.h"

#include <QUrl>

namespace {

// A host never holds a blank, so no site can take this name.
const QString LocalFiles = QStringLiteral("local files");

} // namespace

QString siteOf(const QUrl &address, SiteForm form)
{
    switch (form) {
    case SiteForm::Key:
        if (address.isLocalFile())
            return LocalFiles;
        // QUrl keeps every host in lower case.
        return address.host(QUrl::FullyEncoded);
    case SiteForm::Host:
        if (address.host().isEmpty())
            return {};
        return address.port() < 0 ? address.host() : QStringLiteral("%1:%2").arg(address.host()).arg(address.port());
    case SiteForm::Origin:
        break;
    }
    return address.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}
