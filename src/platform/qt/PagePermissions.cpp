// SPDX-License-Identifier: GPL-3.0-or-later
#include "PagePermissions.h"

#include <QWebEnginePage>

void refusePermissionRequests(QWebEnginePage &page)
{
    // Unanswered, a request keeps the page waiting: answered at once, the page takes its own way without it.
    QObject::connect(&page, &QWebEnginePage::featurePermissionRequested, &page,
        [&page](const QUrl &origin, QWebEnginePage::Feature feature) {
            page.setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
        });
}
