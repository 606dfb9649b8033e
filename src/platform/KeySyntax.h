// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key-string syntax of the keystroke facility: ordinary characters type themselves; a key name in braces
// is a key ({HOME}, {ENTER}, {F5}), optionally repeated ({LEFT 3}, {x 4}); + ^ % hold Shift, Ctrl and Alt
// for the next key or for a group in parentheses (+(ab)); ~ is Enter; braces quote the reserved characters
// ({+}, {{}, {}}). Brackets have no meaning of their own and type themselves.

#include <QList>
#include <QString>

#include <optional>

struct KeyStroke {
    // A Qt::Key value.
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    // What the key types; empty for keys that type nothing and for Ctrl or Alt combinations.
    QString text;

    friend bool operator==(const KeyStroke &, const KeyStroke &) = default;
};

struct KeyParseResult {
    QList<KeyStroke> strokes;
    // Empty when the whole string was understood; otherwise what is wrong, and strokes is empty.
    QString error;
};

// Reads a key string into the keystrokes it stands for. Malformed input (an unclosed brace or group, an
// unknown key name, a modifier with nothing after it) gives an error and no keystrokes.
KeyParseResult parseKeys(const QString &keys);

// The text with every character the syntax reserves (+ ^ % ~ ( ) { } [ ]) quoted in braces, so that it
// is typed exactly as it stands.
QString quoteKeyText(const QString &text);
