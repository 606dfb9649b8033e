#include "OfflineRequestInterceptor.h"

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

} // namespace

void OfflineRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (offline_ && isNetworkScheme(info.requestUrl().scheme()))
        info.block(true);
}
