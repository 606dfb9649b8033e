// SPDX-License-Identifier: GPL-3.0-or-later
// The file: address of a path: every byte that could mean something else in an address, or is no plain
// character, is percent-encoded, so the browser opens exactly that file.

#include "platform/ProgramFiles.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(FileAddress, EncodesEveryByteButLettersDigitsAndSlashes)
{
    const struct {
        const char *name;
        std::filesystem::path path;
        const char *address;
    } rows[] = {
        { "plain", "/home/leser/lesarium/erde.jpg", "file:///home/leser/lesarium/erde.jpg" },
        { "blank", "/home/leser/Neue Zeitung/a.htm", "file:///home/leser/Neue%20Zeitung/a.htm" },
        { "number sign", "/a/Nr#1.htm", "file:///a/Nr%231.htm" },
        { "question mark", "/a/Was?.htm", "file:///a/Was%3F.htm" },
        { "percent sign", "/a/100%.htm", "file:///a/100%25.htm" },
        { "UTF-8 umlaut", "/a/B\xc3\xa4r.htm", "file:///a/B%C3%A4r.htm" },
        { "byte that is no UTF-8", "/a/Zeitung\xe4.htm", "file:///a/Zeitung%E4.htm" },
    };
    for (const auto &row : rows)
        EXPECT_EQ(fileAddress(row.path), QString::fromLatin1(row.address)) << row.name;
}

} // namespace
