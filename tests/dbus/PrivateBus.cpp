// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.NetworkManager");
const QString ManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString ManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int StartWaitMs = 15000;

int busNumber = 0;

} // namespace

PrivateBus::PrivateBus()
{
    daemon_.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
            QStringLiteral("--print-address=1") });
    if (!daemon_.waitForStarted(StartWaitMs))
        return;
    QDeadlineTimer deadline(StartWaitMs);
    while (!daemon_.canReadLine() && !deadline.hasExpired())
        daemon_.waitForReadyRead(100);
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    connectionName_ = QStringLiteral("lesarium-test-bus-%1").arg(++busNumber);
    QDBusConnection::connectToBus(address_, connectionName_);
}

PrivateBus::~PrivateBus()
{
    QDBusConnection::disconnectFromBus(connectionName_);
    daemon_.terminate();
    daemon_.waitForFinished(5000);
}

MockNetworkManager::MockNetworkManager(const PrivateBus &bus)
    : bus_(bus.connection())
{
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
    mock_.setProcessEnvironment(environment);
    mock_.setProcessChannelMode(QProcess::MergedChannels);
    // Debian's own Python, where the python3-dbusmock package is installed.
    mock_.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"), QStringLiteral("--template"),
            QStringLiteral("networkmanager") });
    QDeadlineTimer deadline(StartWaitMs);
    while (!ready_ && !deadline.hasExpired() && mock_.state() != QProcess::NotRunning) {
        ready_ = bus_.interface()->isServiceRegistered(Service);
        if (!ready_)
            QThread::msleep(50);
    }
}

MockNetworkManager::~MockNetworkManager()
{
    mock_.terminate();
    mock_.waitForFinished(5000);
}

QString MockNetworkManager::output()
{
    return QString::fromUtf8(mock_.readAll());
}

QDBusMessage MockNetworkManager::call(
    const QString &path, const QString &interface, const QString &method, const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus_.call(message);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << method.toStdString() << ": " << reply.errorMessage().toStdString();
    return reply;
}

void MockNetworkManager::setState(unsigned state)
{
    call(ManagerPath, MockInterface, QStringLiteral("SetGlobalConnectionState"), { state });
}

QString MockNetworkManager::addEthernetDevice(const QString &name)
{
    const QDBusMessage reply
        = call(ManagerPath, MockInterface, QStringLiteral("AddEthernetDevice"), { name, name, 100 });
    return reply.arguments().value(0).toString();
}

QString MockNetworkManager::addConnection(
    const QString &type, const QString &id, const QMap<QString, QVariantMap> &extra)
{
    QMap<QString, QVariantMap> settings = extra;
    settings[QStringLiteral("connection")] = QVariantMap {
        { QStringLiteral("type"), type },
        { QStringLiteral("id"), id },
        { QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces) },
        { QStringLiteral("timestamp"), QVariant::fromValue<qulonglong>(1000) },
    };
    const QDBusMessage reply = call(QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
        QStringLiteral("org.freedesktop.NetworkManager.Settings"), QStringLiteral("AddConnection"),
        { QVariant::fromValue(settings) });
    return qdbus_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
}

QString MockNetworkManager::activate(const QString &profile, const QString &device)
{
    const QDBusMessage reply = call(ManagerPath, ManagerInterface, QStringLiteral("ActivateConnection"),
        { QVariant::fromValue(QDBusObjectPath(profile)), QVariant::fromValue(QDBusObjectPath(device)),
            QVariant::fromValue(QDBusObjectPath(QStringLiteral("/"))) });
    return qdbus_cast<QDBusObjectPath>(reply.arguments().value(0)).path();
}

QStringList MockNetworkManager::activeConnectionIds() const
{
    const QDBusMessage reply = call(ManagerPath, PropertiesInterface, QStringLiteral("Get"),
        { ManagerInterface, QStringLiteral("ActiveConnections") });
    const QVariant active = reply.arguments().value(0).value<QDBusVariant>().variant();
    QStringList ids;
    for (const QDBusObjectPath &path : qdbus_cast<QList<QDBusObjectPath>>(active)) {
        const QDBusMessage id = call(path.path(), PropertiesInterface, QStringLiteral("Get"),
            { QStringLiteral("org.freedesktop.NetworkManager.Connection.Active"), QStringLiteral("Id") });
        ids << id.arguments().value(0).value<QDBusVariant>().variant().toString();
    }
    ids.sort();
    return ids;
}
