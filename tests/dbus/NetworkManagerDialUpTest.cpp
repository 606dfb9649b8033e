// SPDX-License-Identifier: GPL-3.0-or-later
// The NetworkManager dial-up adapter against python3-dbusmock's NetworkManager on a private bus: which
// connections a dial-up request brings up, which a hang-up takes down, and that nothing waits or fails
// loudly without NetworkManager or without a bus.

#include "platform/qt/NetworkManagerDialUp.h"

#include "PrivateBus.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr unsigned Disconnected = 20;
constexpr unsigned ConnectedLocal = 50;
constexpr unsigned ConnectedGlobal = 70;
constexpr int ReplyWaitMs = 10000;

const QString Cable = QStringLiteral("Kabel");
const QString Modem = QStringLiteral("Modem");

class NetworkManagerDialUpTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        startMock();
    }

    // A fresh NetworkManager with an Ethernet device and two stored profiles, a cable and a modem one.
    void startMock()
    {
        mock.reset();
        mock = std::make_unique<MockNetworkManager>(bus);
        ASSERT_TRUE(mock->ready()) << "the NetworkManager mock did not start: " << mock->output().toStdString();
        device = mock->addEthernetDevice(QStringLiteral("eth0"));
        cableProfile = mock->addConnection(QStringLiteral("802-3-ethernet"), Cable);
        modemProfile = mock->addConnection(QStringLiteral("gsm"), Modem,
            { { QStringLiteral("gsm"), { { QStringLiteral("apn"), QStringLiteral("internet") } } } });
    }

    static void waitUntilIdle(const NetworkManagerDialUp &dialUp)
    {
        EXPECT_TRUE(QTest::qWaitFor([&dialUp] { return dialUp.idle(); }, ReplyWaitMs));
    }

    PrivateBus bus;
    std::unique_ptr<MockNetworkManager> mock;
    QString device;
    QString cableProfile;
    QString modemProfile;
};

TEST_F(NetworkManagerDialUpTest, DialUpRequestBringsUpTheModemOnlyWhenNotFullyOnline)
{
    struct Case {
        const char *name;
        unsigned state;
        bool cableUp;
        bool modemUp;
        QStringList activeAfter;
    };
    const Case cases[] = {
        { "offline", Disconnected, false, false, { Modem } },
        { "cable without the internet", ConnectedLocal, true, false, { Cable, Modem } },
        { "fully online through the cable", ConnectedGlobal, true, false, { Cable } },
        { "modem already up", ConnectedLocal, false, true, { Modem } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startMock();
        if (c.cableUp)
            mock->activate(cableProfile, device);
        if (c.modemUp)
            mock->activate(modemProfile);
        mock->setState(c.state);
        NetworkManagerDialUp dialUp(bus.connection());

        dialUp.InternetAutodial(DialUp::ForceOnline, nullptr);
        // The request went out and the caller goes on; the answers come in later through the event loop.
        EXPECT_FALSE(dialUp.idle());
        waitUntilIdle(dialUp);

        EXPECT_EQ(mock->activeConnectionIds(), c.activeAfter);
    }
}

TEST_F(NetworkManagerDialUpTest, HangUpTakesDownDialUpConnectionsAndNeverCableWiFiOrABluetoothNetwork)
{
    const QString dsl = mock->addConnection(QStringLiteral("pppoe"), QStringLiteral("DSL"));
    const QString phone = mock->addConnection(QStringLiteral("bluetooth"), QStringLiteral("Telefon"),
        { { QStringLiteral("bluetooth"), { { QStringLiteral("type"), QStringLiteral("dun") } } } });
    const QString pan = mock->addConnection(QStringLiteral("bluetooth"), QStringLiteral("Netz"),
        { { QStringLiteral("bluetooth"), { { QStringLiteral("type"), QStringLiteral("panu") } } } });
    const QString wifi = mock->addConnection(QStringLiteral("802-11-wireless"), QStringLiteral("WLAN"));
    for (const QString &profile : { cableProfile, modemProfile, dsl, phone, pan, wifi })
        mock->activate(profile);
    mock->setState(ConnectedGlobal);
    NetworkManagerDialUp dialUp(bus.connection());

    dialUp.InternetAutodialHangup(0);
    waitUntilIdle(dialUp);

    EXPECT_EQ(mock->activeConnectionIds(), (QStringList { Cable, QStringLiteral("Netz"), QStringLiteral("WLAN") }));
}

TEST_F(NetworkManagerDialUpTest, HangUpRightAfterADialUpRequestFindsTheConnectionItBroughtUp)
{
    mock->setState(Disconnected);
    NetworkManagerDialUp dialUp(bus.connection());

    dialUp.InternetAutodial(DialUp::ForceOnline, nullptr);
    dialUp.InternetAutodialHangup(0);
    waitUntilIdle(dialUp);

    EXPECT_EQ(mock->activeConnectionIds(), QStringList());
}

TEST_F(NetworkManagerDialUpTest, HangUpGivenJustBeforeTheEndStillReachesNetworkManager)
{
    mock->activate(modemProfile);
    mock->activate(cableProfile, device);
    {
        NetworkManagerDialUp dialUp(bus.connection());
        dialUp.InternetAutodialHangup(0);
    }
    EXPECT_EQ(mock->activeConnectionIds(), QStringList { Cable });
}

TEST(NetworkManagerDialUp, WithoutNetworkManagerOnTheBusNothingHappensAndNothingIsLeftWaiting)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    NetworkManagerDialUp dialUp(bus.connection());

    dialUp.InternetAutodial(DialUp::ForceOnline, nullptr);
    dialUp.InternetAutodialHangup(0);
    EXPECT_FALSE(dialUp.idle());

    EXPECT_TRUE(QTest::qWaitFor([&dialUp] { return dialUp.idle(); }, ReplyWaitMs));
}

TEST(NetworkManagerDialUp, WithoutABusNothingIsEvenAttempted)
{
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/lesarium-test-bus"), QStringLiteral("no-bus"));
    ASSERT_FALSE(noBus.isConnected());
    NetworkManagerDialUp dialUp(noBus);

    dialUp.InternetAutodial(DialUp::ForceOnline, nullptr);
    dialUp.InternetAutodialHangup(0);

    EXPECT_TRUE(dialUp.idle());
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

} // namespace
