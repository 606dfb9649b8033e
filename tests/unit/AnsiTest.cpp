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
    const struct {
        const char *name;
        const char *bytes;
        QString text;
    } rows[] = {
        { "euro sign", "\x80", QString(QChar(0x20AC)) },
        { "German quotes", "\x84\x93", QStringLiteral("\u201E\u201C") },
        { "en dash then em dash", "\x96\x97", QStringLiteral("\u2013\u2014") },
        { "Latin letters of the high range", "\x8A\x9A\x8E\x9E\x9F", QStringLiteral("ŠšŽžŸ") },
        { "undefined byte", "\x81", QString(QChar(0x81)) },
        { "umlauts", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", QStringLiteral("ÄÖÜäöüß") },
    };
    for (const auto &row : rows)
        EXPECT_EQ(Ansi::toUnicode(row.bytes), row.text) << row.name;
}

TEST(Ansi, CharactersOutsideTheCodePageAreReported)
{
    bool ok = true;
    EXPECT_EQ(Ansi::fromUnicode(QStringLiteral("Zeitung \u4e2d"), &ok), "Zeitung ?");
    EXPECT_FALSE(ok);
    EXPECT_TRUE(Ansi::canEncode(QStringLiteral("Grüße aus Köln – 5 €")));
    EXPECT_FALSE(Ansi::canEncode(QStringLiteral("Łódź")));
    // The C1 controls whose bytes the code page gives to printable characters, here "…" and "€".
    EXPECT_FALSE(Ansi::canEncode(QString(QChar(0x85))));
    EXPECT_FALSE(Ansi::canEncode(QString(QChar(0x80))));
    EXPECT_TRUE(Ansi::canEncode(QString(QChar(0x81))));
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
        { 0xE0, 0xC0 } /* à */,
        { 0xE9, 0xC9 } /* é */,
        { 0xFE, 0xDE } /* þ */,
        { 0x9A, 0x8A } /* š */,
        { 0x9C, 0x8C } /* œ */,
        { 0x9E, 0x8E } /* ž */,
        { 0xFF, 0x9F } /* ÿ */,
        { 0xDF, 0xDF } /* ß has no capital */,
        { 0xF7, 0xF7 } /* ÷ */,
        { 0xB5, 0xB5 } /* µ */,
        { 0x83, 0x83 } /* ƒ: its capital is not in the code page */,
        { 0xAA, 0xAA } /* ª */,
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
