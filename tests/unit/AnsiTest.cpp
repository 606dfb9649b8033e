// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 text: conversion both ways and the single-byte upper-case mapping.

#include "platform/Ansi.h"

#include <gtest/gtest.h>

namespace {

TEST(Ansi, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    bool ok = false;
    EXPECT_EQ(Ansi::fromUnicode(Ansi::toUnicode(all), &ok), all);
    EXPECT_TRUE(ok);
}

TEST(Ansi, DecodesTheCodePageSpecials)
{
    EXPECT_EQ(Ansi::toUnicode("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(Ansi::toUnicode("\x84\x93"), QStringLiteral("\u201E\u201C"));
    EXPECT_EQ(Ansi::toUnicode("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"), QStringLiteral("ÄÖÜäöüß"));
}

TEST(Ansi, CharactersOutsideTheCodePageAreReported)
{
    bool ok = true;
    EXPECT_EQ(Ansi::fromUnicode(QStringLiteral("Zeitung \u4e2d"), &ok), "Zeitung ?");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Ansi::canEncode(QStringLiteral("Grüße aus Köln – 5 €")));
    EXPECT_FALSE(Ansi::canEncode(QStringLiteral("Łódź")));
}

TEST(Ansi, UpperCaseMapping)
{
    const struct {
        unsigned char lower;
        unsigned char upper;
    } cases[] = {
        { 'a', 'A' },
        { 'z', 'Z' },
        { 0xE4, 0xC4 } /* ä */,
        { 0xF6, 0xD6 } /* ö */,
        { 0xFC, 0xDC } /* ü */,
        { 0xE9, 0xC9 } /* é */,
        { 0x9A, 0x8A } /* š */,
        { 0x9C, 0x8C } /* œ */,
        { 0xFF, 0x9F } /* ÿ */,
        { 0xDF, 0xDF } /* ß has no capital */,
        { 0xF7, 0xF7 } /* ÷ */,
        { 0xB5, 0xB5 } /* µ */,
        { '1', '1' },
        { 'A', 'A' },
        { 0xC4, 0xC4 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Ansi::toUpper(c.lower), c.upper) << int(c.lower);

    std::string text = "Bundestag \xE4rger";
    Ansi::toUpperInPlace(text);
    EXPECT_EQ(text, "BUNDESTAG \xC4RGER");
}

} // namespace
