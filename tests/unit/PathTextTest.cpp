// SPDX-License-Identifier: GPL-3.0-or-later
// A path's display text and its file: address. The text is UTF-8 and shows name bytes that are no valid UTF-8
// as U+FFFD, so only then it does not name the path exactly; the address percent-encodes every byte that could
// mean something else in an address, or is no plain character, so the browser opens exactly that file.

#include "platform/PathText.h"

#include <gtest/gtest.h>

namespace {

TEST(PathText, DisplayTextAndAddressOfEachKindOfName)
{
    const struct {
        const char *name;
        std::filesystem::path path;
        const char *text; // UTF-8
        bool exact;
        const char *address;
    } rows[] = {
        { "plain", "/home/leser/lesarium/erde.jpg", "/home/leser/lesarium/erde.jpg", true,
            "file:///home/leser/lesarium/erde.jpg" },
        { "blank", "/home/leser/Neue Zeitung/a.htm", "/home/leser/Neue Zeitung/a.htm", true,
            "file:///home/leser/Neue%20Zeitung/a.htm" },
        { "number sign", "/a/Nr#1.htm", "/a/Nr#1.htm", true, "file:///a/Nr%231.htm" },
        { "question mark", "/a/Was?.htm", "/a/Was?.htm", true, "file:///a/Was%3F.htm" },
        { "percent sign", "/a/100%.htm", "/a/100%.htm", true, "file:///a/100%25.htm" },
        { "percent sign before digits", "/a/%41.htm", "/a/%41.htm", true, "file:///a/%2541.htm" },
        { "UTF-8 umlaut", "/a/B\xc3\xa4r.htm", "/a/B\xc3\xa4r.htm", true, "file:///a/B%C3%A4r.htm" },
        { "byte that is no UTF-8", "/a/Zeitung\xe4.htm", "/a/Zeitung\xef\xbf\xbd.htm", false,
            "file:///a/Zeitung%E4.htm" },
        { "two bytes that are no UTF-8", "/a/\xe4\xff", "/a/\xef\xbf\xbd\xef\xbf\xbd", false, "file:///a/%E4%FF" },
        { "folder with a trailing separator", "/a/Land-Nord/", "/a/Land-Nord/", true, "file:///a/Land-Nord/" },
        { "relative", "Land-Nord", "Land-Nord", true, "file://Land-Nord" },
        { "empty", "", "", true, "file://" },
    };
    for (const auto &row : rows) {
        EXPECT_EQ(displayText(row.path), QString::fromUtf8(row.text)) << row.name;
        EXPECT_EQ(displaysExactly(row.path), row.exact) << row.name;
        EXPECT_EQ(fileAddress(row.path), QString::fromLatin1(row.address)) << row.name;
    }
}

TEST(PathText, TheTextOfAPathNamesItsUtf8Bytes)
{
    EXPECT_EQ(pathOfText(QStringLiteral("/a/Bär Nr#1?.htm")).native(), "/a/B\xc3\xa4r Nr#1?.htm");
    EXPECT_EQ(pathOfText(QString::fromUtf8("/a/Zeitung\xe4.htm")).native(), "/a/Zeitung\xef\xbf\xbd.htm");
    EXPECT_EQ(pathOfText(QString()).native(), "");
}

} // namespace
