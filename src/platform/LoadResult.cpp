// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadResult.h"

namespace {

// The engine's network error numbers the reader gets a reason for.
constexpr int Aborted = -3;
constexpr int TimedOut = -7;
constexpr int BlockedByClient = -20;
constexpr int NetworkChanged = -21;
constexpr int ConnectionClosed = -100;
constexpr int ConnectionReset = -101;
constexpr int ConnectionRefused = -102;
constexpr int NameNotResolved = -105;
constexpr int InternetDisconnected = -106;
constexpr int AddressUnreachable = -109;
constexpr int ConnectionTimedOut = -118;
constexpr int NameResolutionFailed = -137;
constexpr int CertificateFirst = -299;
constexpr int CertificateLast = -200;
constexpr int TooManyRedirects = -310;
constexpr int EmptyResponse = -324;

} // namespace

LoadResult LoadResult::fromHttpStatus(int status)
{
    if (status < 400)
        return {};
    return { Outcome::HttpError, status };
}

LoadResult LoadResult::fromNetError(int error)
{
    if (error >= CertificateFirst && error <= CertificateLast)
        return { Outcome::UntrustedCertificate, error };
    switch (error) {
    case 0:
    case Aborted:
        return {};
    case NameNotResolved:
    case NameResolutionFailed:
        return { Outcome::NoSuchHost, error };
    case ConnectionRefused:
        return { Outcome::Refused, error };
    case TooManyRedirects:
        return { Outcome::TooManyRedirects, error };
    case TimedOut:
    case ConnectionTimedOut:
        return { Outcome::NoAnswer, error };
    case ConnectionClosed:
    case ConnectionReset:
    case EmptyResponse:
        return { Outcome::ConnectionLost, error };
    case InternetDisconnected:
    case AddressUnreachable:
    case NetworkChanged:
        return { Outcome::NoConnection, error };
    case BlockedByClient:
        return { Outcome::Offline, error };
    default:
        return { Outcome::OtherFailure, error };
    }
}
