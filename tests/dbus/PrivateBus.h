// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A D-Bus daemon of the test's own, optionally with python3-dbusmock's NetworkManager on it. The machine's
// system and session buses are never touched: the mock is told only the private bus's address.

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();

    // Empty when the daemon could not be started.
    QString address() const { return address_; }
    // A connection of the test's own to the private bus.
    QDBusConnection connection() const { return QDBusConnection(connectionName_); }

private:
    QProcess daemon_;
    QString address_;
    QString connectionName_;
};

class MockNetworkManager {
public:
    // Starts the mock on the bus and waits until NetworkManager's name is taken. ready() tells.
    explicit MockNetworkManager(const PrivateBus &bus);
    ~MockNetworkManager();

    bool ready() const { return ready_; }
    // The mock's own output, to explain a start that failed.
    QString output();

    // NetworkManager's overall state (20 disconnected, 50 local, 70 fully online ...).
    void setState(unsigned state);
    QString addEthernetDevice(const QString &name);
    // Stores a connection profile of the given type and name; extra settings groups are merged in.
    QString addConnection(const QString &type, const QString &id, const QMap<QString, QVariantMap> &extra = {});
    // Activates a stored profile as NetworkManager would when asked; returns the active connection.
    QString activate(const QString &profile, const QString &device = QStringLiteral("/"));
    // Names ("Id") of the active connections, sorted.
    QStringList activeConnectionIds() const;

private:
    QDBusMessage call(
        const QString &path, const QString &interface, const QString &method, const QVariantList &arguments) const;

    QDBusConnection bus_;
    QProcess mock_;
    bool ready_ = false;
};
