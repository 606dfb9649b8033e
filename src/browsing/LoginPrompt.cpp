// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoginPrompt.h"

namespace {

QString whoAsks(const LoginRequest &request)
{
    if (request.proxy)
        return QStringLiteral("Der Proxy-Server %1 verlangt eine Anmeldung.").arg(request.site);
    return QStringLiteral("Die Website %1 verlangt eine Anmeldung.").arg(request.site);
}

} // namespace

std::optional<LoginDialog> LoginPrompt::question(const LoginRequest &request) const
{
    const QString key = keyOf(request);
    if (cancelled_.contains(key))
        return std::nullopt;
    QStringList lines;
    if (answered_.contains(key))
        lines << QStringLiteral("Die Anmeldung wurde abgelehnt. Bitte Benutzername und Passwort prüfen.");
    lines << whoAsks(request);
    if (!request.realm.isEmpty())
        lines << QStringLiteral("Bereich: „%1“").arg(request.realm);
    if (!request.encrypted)
        lines << QStringLiteral("Achtung: Die Verbindung ist nicht verschlüsselt. Benutzername und Passwort werden "
                                "ungeschützt übertragen.");
    return LoginDialog { lines.join(u'\n'), users_.value(key) };
}

void LoginPrompt::answered(const LoginRequest &request, const std::optional<LoginCredentials> &credentials)
{
    const QString key = keyOf(request);
    if (!credentials) {
        cancelled_.insert(key);
        return;
    }
    answered_.insert(key);
    users_.insert(key, credentials->user);
}

void LoginPrompt::newAttempt()
{
    answered_.clear();
    cancelled_.clear();
}

QString LoginPrompt::keyOf(const LoginRequest &request)
{
    return (request.proxy ? QStringLiteral("proxy ") : QStringLiteral("site ")) + request.site + u' ' + request.realm;
}
