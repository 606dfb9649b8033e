// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineRequestInterceptor.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace {

bool isNetworkScheme(const QString &scheme)
{
    static const QString networkSchemes[] = { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ws"),
        QStringLiteral("wss"), QStringLiteral("ftp") };
    for (const QString &networkScheme : networkSchemes) {
        if (scheme.compare(networkScheme, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A request of a page loaded from a local file (a saved page full of third-party scripts). It may fetch
// nothing from the network, so nothing can be sent out, and no local file outside its own folder; scripts
// (fetch, XMLHttpRequest) read no local file at all. Its own pictures, styles and saved frames still load.
bool isForbiddenToLocalPage(const QWebEngineUrlRequestInfo &info)
{
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return false;
    const QUrl page = info.firstPartyUrl();
    if (!page.isLocalFile() && info.initiator().scheme() != QLatin1String("file"))
        return false;
    const QUrl target = info.requestUrl();
    if (isNetworkScheme(target.scheme()))
        return true;
    if (!target.isLocalFile())
        return false;
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr)
        return true;
    const QString folder = QFileInfo(page.toLocalFile()).absolutePath() + QLatin1Char('/');
    return !page.isLocalFile() || !QDir::cleanPath(target.toLocalFile()).startsWith(folder);
}

} // namespace

void OfflineRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if ((offline_ && isNetworkScheme(info.requestUrl().scheme())) || isForbiddenToLocalPage(info))
        info.block(true);
}
