// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dial-up through NetworkManager over D-Bus. A dial-up request brings up a stored mobile-broadband, PPPoE,
// ADSL or Bluetooth dial-up connection when the system is not fully online; a hang-up takes such
// connections down and leaves Wi-Fi, Ethernet and the rest alone. Every call is asynchronous, so the
// window never waits, and every failure is silent (no bus, no NetworkManager, no permission). Requests run
// one after the other in the order given, so a hang-up right after a dial-up request also finds the
// connection that request brought up.

#include "platform/DialUp.h"

#include <QDBusConnection>
#include <QObject>

#include <deque>
#include <functional>

class QDBusMessage;
struct DialSurvey;

class NetworkManagerDialUp : public QObject, public DialUp {
    Q_OBJECT
public:
    // NetworkManager on the given bus, the system bus in the program.
    explicit NetworkManagerDialUp(QDBusConnection bus, QObject *parent = nullptr);
    // Waits a short while at most for requests under way, so that a hang-up given just before the
    // program ends still reaches NetworkManager.
    ~NetworkManagerDialUp() override;

    // Only a request that forces the system online dials.
    void InternetAutodial(unsigned flags, QWidget *owner) override;
    void InternetAutodialHangup(unsigned reserved) override;

    // No request under way and none waiting.
    bool idle() const { return !running_; }

signals:
    // The last request under way is done.
    void becameIdle();

private:
    using Reply = std::function<void(const QDBusMessage &reply)>;

    void enqueue(std::function<void()> request);
    void runNext();
    // Sends a call to NetworkManager; the reply, or the error, comes to onFinished later.
    void call(const QString &path, const QString &interface, const QString &method, const QVariantList &arguments,
        Reply onFinished);
    void getAll(const QString &path, const QString &interface, std::function<void(const QVariantMap &)> onReply);

    void dial();
    void chooseAndActivate(const DialSurvey &survey);
    void hangUp();
    void hangUpIfDialUp(const QString &activePath, const QVariantMap &properties);
    void deactivate(const QString &activePath);

    QDBusConnection bus_;
    std::deque<std::function<void()>> waiting_;
    int callsUnderWay_ = 0;
    bool running_ = false;
};
