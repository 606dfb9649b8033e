// SPDX-License-Identifier: GPL-3.0-or-later
// Which addresses count as web addresses for the show command.

#include "browsing/AddressRule.h"

#include <gtest/gtest.h>

namespace {

TEST(AddressRule, OnlyThreeSpellingsOfTheSchemeCount)
{
    const struct {
        const char *address;
        bool web;
    } cases[] = {
        { "http://www.example.de/", true },
        { "HTTP://WWW.EXAMPLE.DE/", true },
        { "https://www.example.de/", true },
        { "   http://www.example.de/", true },
        { "\t http://www.example.de/ \r\n", true },
        { "Http://www.example.de/", false },
        { "HTTPS://www.example.de/", false },
        { "file:///opt/lesarium/erde.jpg", false },
        { "/opt/lesarium/erde.jpg", false },
        { "http:/", false },
        { "https:www.example.de", false },
        { "httpx://www.example.de/", false },
        { "", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddressRule::isWebAddress(QString::fromLatin1(c.address)), c.web) << c.address;
}

} // namespace
