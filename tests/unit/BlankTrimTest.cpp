// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a catalogue field as shown: the blanks and control characters padding it cut off at both ends.

#include "catalogue/BlankTrim.h"

#include <gtest/gtest.h>

namespace {

TEST(BlankTrim, CutsBlanksAndControlCharactersAtBothEndsOnly)
{
    const struct {
        const char *name;
        QString text;
        QString trimmed;
    } rows[] = {
        { "padded field", QStringLiteral("Berlin                  "), QStringLiteral("Berlin") },
        { "blanks in front", QStringLiteral("   Berlin"), QStringLiteral("Berlin") },
        { "blanks at both ends", QStringLiteral("  Bad Ems  "), QStringLiteral("Bad Ems") },
        { "control characters at both ends", QStringLiteral("\t\r\n\x01Wien\x1f\r\n\t"), QStringLiteral("Wien") },
        { "one character between blanks", QStringLiteral(" x "), QStringLiteral("x") },
        { "nothing to cut", QStringLiteral("Wien"), QStringLiteral("Wien") },
        { "only blanks", QStringLiteral("     "), QString() },
        { "empty", QString(), QString() },
    };
    for (const auto &row : rows)
        EXPECT_EQ(trimBlanks(row.text), row.trimmed) << row.name;
}

} // namespace
