// SPDX-License-Identifier: GPL-3.0-or-later
// Which NetworkManager connections count as dial-up, and which one a dial-up request brings up.

#include "platform/NetworkManagerRule.h"

#include <gtest/gtest.h>

namespace {

using NetworkManagerRule::StoredConnection;

TEST(NetworkManagerRule, DialUpKinds)
{
    struct Case {
        const char *type;
        const char *bluetoothType;
        bool dialUp;
    };
    const Case cases[] = {
        { "gsm", "", true },
        { "cdma", "", true },
        { "pppoe", "", true },
        { "adsl", "", true },
        { "bluetooth", "dun", true },
        { "bluetooth", "panu", false },
        { "bluetooth", "", false },
        { "802-3-ethernet", "", false },
        { "802-11-wireless", "", false },
        { "vpn", "", false },
        { "wireguard", "", false },
        { "", "", false },
        { "GSM", "", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.bluetoothType);
        EXPECT_EQ(
            NetworkManagerRule::isDialUp(QString::fromLatin1(c.type), QString::fromLatin1(c.bluetoothType)), c.dialUp);
    }
}

TEST(NetworkManagerRule, ConnectionToDial)
{
    const StoredConnection cable { QStringLiteral("/s/cable"), QStringLiteral("802-3-ethernet"), {}, 900 };
    const StoredConnection wifi { QStringLiteral("/s/wifi"), QStringLiteral("802-11-wireless"), {}, 950 };
    const StoredConnection modem { QStringLiteral("/s/modem"), QStringLiteral("gsm"), {}, 500 };
    const StoredConnection dsl { QStringLiteral("/s/dsl"), QStringLiteral("pppoe"), {}, 700 };
    const StoredConnection phone { QStringLiteral("/s/phone"), QStringLiteral("bluetooth"), QStringLiteral("dun"), 0 };
    const StoredConnection pan { QStringLiteral("/s/pan"), QStringLiteral("bluetooth"), QStringLiteral("panu"), 990 };
    const StoredConnection neverUsedModem { QStringLiteral("/s/modem2"), QStringLiteral("cdma"), {}, 0 };

    struct Case {
        const char *name;
        QList<StoredConnection> stored;
        QStringList active;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        { "no connections", {}, {}, std::nullopt },
        { "only cable and wi-fi", { cable, wifi, pan }, {}, std::nullopt },
        { "the one modem", { cable, modem, wifi }, {}, modem.path },
        { "the most recently used", { modem, dsl, phone }, {}, dsl.path },
        { "never used ones in list order", { phone, neverUsedModem }, {}, phone.path },
        { "a dial-up connection already up", { modem, dsl }, { modem.path }, std::nullopt },
        { "only cable up", { cable, modem }, { cable.path }, modem.path },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NetworkManagerRule::connectionToDial(c.stored, c.active), c.expected);
    }
}

} // namespace
