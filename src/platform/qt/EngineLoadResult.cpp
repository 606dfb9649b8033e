// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineLoadResult.h"

#include <QWebEngineLoadingInfo>

LoadResult engineLoadResult(const QWebEngineLoadingInfo &info)
{
    // The engine gives the server's status code also for a page it calls loaded.
    if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        return LoadResult::fromHttpStatus(info.errorCode());
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
        return {};
    if (info.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain)
        return { LoadResult::Outcome::UntrustedCertificate, info.errorCode() };
    return LoadResult::fromNetError(info.errorCode());
}
