// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadStatusText.h"

namespace {

// The usual names of the server's error codes; others are given by number only.
QString httpStatusName(int code)
{
    switch (code) {
    case 400:
        return QStringLiteral("ungültige Anfrage");
    case 401:
        return QStringLiteral("Anmeldung erforderlich");
    case 403:
        return QStringLiteral("Zugriff verweigert");
    case 404:
        return QStringLiteral("Seite nicht gefunden");
    case 410:
        return QStringLiteral("Seite entfernt");
    case 429:
        return QStringLiteral("zu viele Anfragen");
    case 500:
        return QStringLiteral("interner Fehler des Servers");
    case 502:
    case 504:
        return QStringLiteral("Weiterleitung gestört");
    case 503:
        return QStringLiteral("Dienst nicht verfügbar");
    default:
        return {};
    }
}

QString notLoaded(const QString &reason)
{
    return QStringLiteral("Seite konnte nicht geladen werden: %1").arg(reason);
}

} // namespace

QString loadStatusText(const LoadResult &result)
{
    using Outcome = LoadResult::Outcome;
    switch (result.outcome) {
    case Outcome::Loaded:
        return QStringLiteral("Seite ist komplett geladen!");
    case Outcome::HttpError: {
        const QString name = httpStatusName(result.code);
        const QString code
            = name.isEmpty() ? QString::number(result.code) : QStringLiteral("%1 (%2)").arg(result.code).arg(name);
        return QStringLiteral("Seite geladen, der Server meldet aber Fehler %1.").arg(code);
    }
    case Outcome::NoSuchHost:
        return notLoaded(QStringLiteral("Der Server dieser Adresse wurde nicht gefunden."));
    case Outcome::Refused:
        return notLoaded(QStringLiteral("Der Server hat die Verbindung abgelehnt."));
    case Outcome::UntrustedCertificate:
        return notLoaded(QStringLiteral("Das Sicherheitszertifikat der Seite ist nicht vertrauenswürdig; "
                                        "zu Ihrem Schutz wurde die Verbindung nicht aufgebaut."));
    case Outcome::LoginRefused:
        return notLoaded(QStringLiteral("Die Anmeldung wurde abgelehnt."));
    case Outcome::LoginCancelled:
        return QStringLiteral("Seite wird nicht angezeigt: Die Anmeldung wurde abgebrochen.");
    case Outcome::TooManyRedirects:
        return notLoaded(QStringLiteral("Die Seite leitet immer wieder weiter."));
    case Outcome::NoAnswer:
        return notLoaded(QStringLiteral("Der Server antwortet nicht."));
    case Outcome::ConnectionLost:
        return notLoaded(QStringLiteral("Die Verbindung zum Server brach ab."));
    case Outcome::NoConnection:
        return notLoaded(QStringLiteral("Es besteht keine Verbindung zum Internet."));
    case Outcome::Offline:
        return notLoaded(QStringLiteral("Das Programm ist offline; zum Laden aus dem Internet die Zeitung "
                                        "erneut anzeigen."));
    case Outcome::OtherFailure:
        return notLoaded(QStringLiteral("Fehler %1.").arg(result.code));
    }
    return {};
}
