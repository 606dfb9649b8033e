// SPDX-License-Identifier: GPL-3.0-or-later
#include "NetworkManagerDialUp.h"

#include "platform/NetworkManagerRule.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

const QString Service = QStringLiteral("org.freedesktop.NetworkManager");
const QString ManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString ManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString SettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString ProfileInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString ActiveInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QDBusObjectPath NoObject(QStringLiteral("/"));

constexpr int CallTimeoutMs = 10000;
constexpr int EndWaitMs = 3000;

using ProfileSettings = QMap<QString, QVariantMap>;

bool isReply(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

QStringList objectPaths(const QVariant &value)
{
    QStringList paths;
    for (const QDBusObjectPath &path : qdbus_cast<QList<QDBusObjectPath>>(value))
        paths << path.path();
    return paths;
}

ProfileSettings profileSettings(const QDBusMessage &reply)
{
    ProfileSettings settings;
    const QVariant value = reply.arguments().at(0);
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> settings;
    return settings;
}

NetworkManagerRule::StoredConnection storedConnection(const QString &path, const ProfileSettings &settings)
{
    const QVariantMap connection = settings.value(QStringLiteral("connection"));
    return { path, connection.value(QStringLiteral("type")).toString(),
        settings.value(QStringLiteral("bluetooth")).value(QStringLiteral("type")).toString(),
        connection.value(QStringLiteral("timestamp")).toULongLong() };
}

} // namespace

// What a dial-up request gathers before it chooses: the profiles behind the active connections and every
// stored profile. The last reply to arrive makes the choice.
struct DialSurvey {
    QStringList activePaths;
    QList<NetworkManagerRule::StoredConnection> stored;
    int repliesAwaited = 0;
};

NetworkManagerDialUp::NetworkManagerDialUp(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , bus_(std::move(bus))
{
}

NetworkManagerDialUp::~NetworkManagerDialUp()
{
    waiting_.clear();
    if (!running_ || !QCoreApplication::instance())
        return;
    QEventLoop wait;
    connect(this, &NetworkManagerDialUp::becameIdle, &wait, &QEventLoop::quit);
    QTimer::singleShot(EndWaitMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void NetworkManagerDialUp::InternetAutodial(unsigned flags, QWidget *)
{
    if (flags & ForceOnline)
        enqueue([this] { dial(); });
}

void NetworkManagerDialUp::InternetAutodialHangup(unsigned)
{
    enqueue([this] { hangUp(); });
}

void NetworkManagerDialUp::enqueue(std::function<void()> request)
{
    if (!bus_.isConnected())
        return;
    waiting_.push_back(std::move(request));
    if (!running_)
        runNext();
}

// A request is done when none of its calls, nor the calls their replies started, is under way any more.
void NetworkManagerDialUp::runNext()
{
    while (!waiting_.empty()) {
        const std::function<void()> request = std::move(waiting_.front());
        waiting_.pop_front();
        request();
        if (callsUnderWay_ > 0) {
            running_ = true;
            return;
        }
    }
    if (running_) {
        running_ = false;
        emit becameIdle();
    }
}

void NetworkManagerDialUp::call(const QString &path, const QString &interface, const QString &method,
    const QVariantList &arguments, Reply onFinished)
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, method);
    message.setArguments(arguments);
    // A NetworkManager that is not running stays so: asking it for a connection must not start it.
    message.setAutoStartService(false);
    ++callsUnderWay_;
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, onFinished = std::move(onFinished)] {
        watcher->deleteLater();
        onFinished(watcher->reply());
        if (--callsUnderWay_ == 0)
            runNext();
    });
}

void NetworkManagerDialUp::getAll(
    const QString &path, const QString &interface, std::function<void(const QVariantMap &)> onReply)
{
    call(path, PropertiesInterface, QStringLiteral("GetAll"), { interface },
        [onReply = std::move(onReply)](const QDBusMessage &reply) {
            if (isReply(reply))
                onReply(qdbus_cast<QVariantMap>(reply.arguments().at(0)));
        });
}

void NetworkManagerDialUp::dial()
{
    getAll(ManagerPath, ManagerInterface, [this](const QVariantMap &manager) {
        if (manager.value(QStringLiteral("State")).toUInt() == NetworkManagerRule::FullyOnline)
            return;
        auto survey = std::make_shared<DialSurvey>();
        const QStringList active = objectPaths(manager.value(QStringLiteral("ActiveConnections")));
        const auto replied = [this, survey] {
            if (--survey->repliesAwaited == 0)
                chooseAndActivate(*survey);
        };
        survey->repliesAwaited = int(active.size()) + 1;
        // Every answer counts, errors included, so one vanished object cannot stall the choice.
        for (const QString &path : active) {
            call(path, PropertiesInterface, QStringLiteral("Get"), { ActiveInterface, QStringLiteral("Connection") },
                [survey, replied](const QDBusMessage &reply) {
                    if (isReply(reply))
                        survey->activePaths
                            << qdbus_cast<QDBusObjectPath>(reply.arguments().at(0).value<QDBusVariant>().variant())
                                   .path();
                    replied();
                });
        }
        call(SettingsPath, SettingsInterface, QStringLiteral("ListConnections"), {},
            [this, survey, replied](const QDBusMessage &reply) {
                const QStringList profiles = isReply(reply) ? objectPaths(reply.arguments().at(0)) : QStringList();
                survey->repliesAwaited += int(profiles.size());
                for (const QString &path : profiles) {
                    call(path, ProfileInterface, QStringLiteral("GetSettings"), {},
                        [survey, path, replied](const QDBusMessage &settings) {
                            if (isReply(settings))
                                survey->stored << storedConnection(path, profileSettings(settings));
                            replied();
                        });
                }
                replied();
            });
    });
}

void NetworkManagerDialUp::chooseAndActivate(const DialSurvey &survey)
{
    const std::optional<QString> profile = NetworkManagerRule::connectionToDial(survey.stored, survey.activePaths);
    if (!profile)
        return;
    // No device and no specific object: NetworkManager picks the modem or phone that suits the profile.
    call(ManagerPath, ManagerInterface, QStringLiteral("ActivateConnection"),
        { QVariant::fromValue(QDBusObjectPath(*profile)), QVariant::fromValue(NoObject),
            QVariant::fromValue(NoObject) },
        [](const QDBusMessage &) {});
}

void NetworkManagerDialUp::hangUp()
{
    call(ManagerPath, PropertiesInterface, QStringLiteral("Get"),
        { ManagerInterface, QStringLiteral("ActiveConnections") }, [this](const QDBusMessage &reply) {
            if (!isReply(reply))
                return;
            const QVariant active = reply.arguments().at(0).value<QDBusVariant>().variant();
            for (const QString &path : objectPaths(active))
                getAll(path, ActiveInterface,
                    [this, path](const QVariantMap &properties) { hangUpIfDialUp(path, properties); });
        });
}

// A Bluetooth connection is dial-up only when its profile dials through the phone; the profile tells.
void NetworkManagerDialUp::hangUpIfDialUp(const QString &activePath, const QVariantMap &properties)
{
    const QString type = properties.value(QStringLiteral("Type")).toString();
    if (type != u"bluetooth") {
        if (NetworkManagerRule::isDialUp(type, {}))
            deactivate(activePath);
        return;
    }
    const QString profile = qdbus_cast<QDBusObjectPath>(properties.value(QStringLiteral("Connection"))).path();
    call(profile, ProfileInterface, QStringLiteral("GetSettings"), {},
        [this, activePath, profile](const QDBusMessage &reply) {
            if (!isReply(reply))
                return;
            const auto connection = storedConnection(profile, profileSettings(reply));
            if (NetworkManagerRule::isDialUp(connection.type, connection.bluetoothType))
                deactivate(activePath);
        });
}

void NetworkManagerDialUp::deactivate(const QString &activePath)
{
    call(ManagerPath, ManagerInterface, QStringLiteral("DeactivateConnection"),
        { QVariant::fromValue(QDBusObjectPath(activePath)) }, [](const QDBusMessage &) {});
}
