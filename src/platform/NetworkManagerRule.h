// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of NetworkManager's connections stand in for a dial-up connection, and which one a dial-up request
// brings up. Wi-Fi, Ethernet, VPN and every other kind are never dialled nor hung up.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace NetworkManagerRule {

// NetworkManager's overall state "connected, with global connectivity".
inline constexpr unsigned FullyOnline = 70;

// A stored connection profile as far as the choice needs it.
struct StoredConnection {
    QString path; // the profile's object path
    QString type; // "connection.type"
    QString bluetoothType; // "bluetooth.type": "dun" dials through a phone, "panu" joins its network
    unsigned long long timestamp = 0; // "connection.timestamp": last successful activation, 0 for never
};

// Mobile broadband through a modem (gsm, cdma), PPPoE, PPP over ADSL, and Bluetooth dial-up networking.
bool isDialUp(const QString &type, const QString &bluetoothType);

// The dial-up profile to bring up: the one used most recently (the first listed among equals). None when
// there is no dial-up profile, or when one of them is already active or activating.
std::optional<QString> connectionToDial(const QList<StoredConnection> &stored, const QStringList &activePaths);

} // namespace NetworkManagerRule
