// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetworkManagerRule.h"

namespace NetworkManagerRule {

bool isDialUp(const QString &type, const QString &bluetoothType)
{
    static const QStringList dialUpTypes
        = { QStringLiteral("gsm"), QStringLiteral("cdma"), QStringLiteral("pppoe"), QStringLiteral("adsl") };
    if (type == u"bluetooth")
        return bluetoothType == u"dun";
    return dialUpTypes.contains(type);
}

std::optional<QString> connectionToDial(const QList<StoredConnection> &stored, const QStringList &activePaths)
{
    const StoredConnection *best = nullptr;
    for (const StoredConnection &connection : stored) {
        if (!isDialUp(connection.type, connection.bluetoothType))
            continue;
        if (activePaths.contains(connection.path))
            return std::nullopt;
        if (!best || connection.timestamp > best->timestamp)
            best = &connection;
    }
    if (!best)
        return std::nullopt;
    return best->path;
}

} // namespace NetworkManagerRule
