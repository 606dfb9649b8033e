// SPDX-License-Identifier: GPL-3.0-or-later
// The key-string syntax: what each string types, and malformed strings refused whole.

#include "platform/KeySyntax.h"

#include <QMetaEnum>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One stroke as text: modifiers S C A, the key (named or as its character), the text it types in quotes.
QString describe(const KeyStroke &stroke)
{
    QString modifiers;
    if (stroke.modifiers & Qt::ShiftModifier)
        modifiers += u'S';
    if (stroke.modifiers & Qt::ControlModifier)
        modifiers += u'C';
    if (stroke.modifiers & Qt::AltModifier)
        modifiers += u'A';
    // Qt gives the keys that type no character codes from 0x01000000 on, and names them Key_...
    const QString key = stroke.key >= Qt::Key_Escape
        ? QString::fromLatin1(QMetaEnum::fromType<Qt::Key>().valueToKey(stroke.key)).remove(QStringLiteral("Key_"))
        : QString(QChar(stroke.key));
    QString text = stroke.text;
    text.replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\b', QStringLiteral("\\b"))
        .replace(u'\x1b', QStringLiteral("\\x1b"))
        .replace(u'\x7f', QStringLiteral("\\x7f"));
    return (modifiers.isEmpty() ? QString() : modifiers + u'-') + key + u'"' + text + u'"';
}

QString describe(const QList<KeyStroke> &strokes)
{
    QStringList parts;
    for (const KeyStroke &stroke : strokes)
        parts << describe(stroke);
    return parts.join(u' ');
}

struct KeysCase {
    const char *name;
    const char *keys;
    const char *strokes;
};

class KeyStrings : public testing::TestWithParam<KeysCase> { };

TEST_P(KeyStrings, TypeTheirKeys)
{
    const KeyParseResult result = parseKeys(QString::fromUtf8(GetParam().keys));
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(describe(result.strokes), QString::fromUtf8(GetParam().strokes));
}

INSTANTIATE_TEST_SUITE_P(Syntax, KeyStrings,
    testing::Values(KeysCase { "Empty", "", "" }, KeysCase { "Letters", "aB1", R"(A"a" B"B" 1"1")" },
        KeysCase { "PathCharacters", "/x-y_z.", R"k(/"/" X"x" -"-" Y"y" _"_" Z"z" .".")k" },
        KeysCase { "Umlauts", "äß", "Ä\"ä\" ß\"ß\"" },
        KeysCase { "NamedKeys", "{HOME}{END}{ENTER}{TAB}{BACKSPACE}{F5}",
            R"(Home"" End"" Return"\r" Tab"\t" Backspace"\b" F5"")" },
        KeysCase { "NamesIgnoreCase", "{home}{Bs}", R"(Home"" Backspace"\b")" },
        KeysCase {
            "EditingKeys", "{PGUP}{PGDN}{DEL}{INS}{ESC}", R"(PageUp"" PageDown"" Delete"\x7f" Insert"" Escape"\x1b")" },
        KeysCase { "LastFunctionKey", "{F16}", R"(F16"")" },
        KeysCase { "RepeatedKey", "{LEFT 3}", R"(Left"" Left"" Left"")" },
        KeysCase { "RepeatedCharacter", "{x 2}", R"(X"x" X"x")" }, KeysCase { "RepeatZero", "{x 0}a", R"(A"a")" },
        KeysCase { "Tilde", "a~", R"(A"a" Return"\r")" }, KeysCase { "LineBreak", "a\nb", R"(A"a" Return"\n" B"b")" },
        KeysCase { "Shift", "+a", R"(S-A"A")" }, KeysCase { "CtrlTypesNoText", "^a", R"(C-A"")" },
        KeysCase { "AltTypesNoText", "%a", R"(A-A"")" },
        KeysCase { "CtrlNamedKeyTypesNoText", "^{ENTER}", R"(C-Return"")" },
        KeysCase { "AltNamedKey", "%{F5}", R"(A-F5"")" }, KeysCase { "Stacked", "+^a", R"(SC-A"")" },
        KeysCase { "ShiftGroup", "+(ab)c", R"(S-A"A" S-B"B" C"c")" },
        KeysCase { "NestedGroups", "^(a+(b))", R"(C-A"" SC-B"")" },
        KeysCase { "QuotedReserved", "{+}{^}{%}{~}{(}{)}{{}{}}{[}{]}",
            R"k(+"+" ^"^" %"%" ~"~" ("(" )")" {"{" }"}" ["[" ]"]")k" },
        KeysCase { "BareBrackets", "[]", R"(["[" ]"]")" }, KeysCase { "QuotedBlank", "{ }", R"( " ")" }),
    [](const testing::TestParamInfo<KeysCase> &info) { return std::string(info.param.name); });

struct MalformedCase {
    const char *name;
    const char *keys;
};

class MalformedKeyStrings : public testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedKeyStrings, AreRefusedWhole)
{
    const KeyParseResult result = parseKeys(QString::fromUtf8(GetParam().keys));
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.strokes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Syntax, MalformedKeyStrings,
    testing::Values(MalformedCase { "UnclosedBrace", "ab{HOME" }, MalformedCase { "LoneOpeningBrace", "a{" },
        MalformedCase { "EmptyBraces", "{}" }, MalformedCase { "LoneClosingBrace", "a}" },
        MalformedCase { "UnknownKey", "{NOSUCHKEY}" }, MalformedCase { "BadCount", "{LEFT x}" },
        MalformedCase { "NegativeCount", "{LEFT -1}" }, MalformedCase { "CountOverTheLimit", "{LEFT 256}" },
        MalformedCase { "HugeCount", "{LEFT 100000}" }, MalformedCase { "UnclosedGroup", "+(ab" },
        MalformedCase { "LoneClosingParenthesis", "a)" }, MalformedCase { "ModifierAtEnd", "a+" },
        MalformedCase { "ModifierBeforeClose", "+(a^)" }),
    [](const testing::TestParamInfo<MalformedCase> &info) { return std::string(info.param.name); });

TEST(KeyRepeat, TheLongestRepeatIsTypedWhole)
{
    const KeyParseResult result = parseKeys(QStringLiteral("{x 255}"));
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(result.strokes.size(), 255);
}

TEST(KeyQuoting, EveryReservedCharacterIsTypedAsItself)
{
    const QString text = QStringLiteral("/ab+c^d%e~f(g)h{i}j[k]l/ä");
    const QString quoted = quoteKeyText(text);
    EXPECT_EQ(quoted, QStringLiteral("/ab{+}c{^}d{%}e{~}f{(}g{)}h{{}i{}}j{[}k{]}l/ä"));

    const KeyParseResult result = parseKeys(quoted);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    QString typed;
    for (const KeyStroke &stroke : result.strokes) {
        EXPECT_EQ(stroke.modifiers, Qt::NoModifier);
        typed += stroke.text;
    }
    EXPECT_EQ(typed, text);
}

} // namespace
