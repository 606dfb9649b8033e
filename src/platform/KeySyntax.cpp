// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeySyntax.h"

#include <QHash>

namespace {

// Repeat counts beyond this are taken as a mistake rather than as a request to type a flood of keys.
constexpr int maxRepeat = 255;

const QString reservedCharacters = QStringLiteral("+^%~(){}[]");

struct NamedKey {
    int key;
    QString text;
};

const QHash<QString, NamedKey> &namedKeys()
{
    static const QHash<QString, NamedKey> keys = [] {
        QHash<QString, NamedKey> table {
            { QStringLiteral("BACKSPACE"), { Qt::Key_Backspace, QStringLiteral("\b") } },
            { QStringLiteral("BS"), { Qt::Key_Backspace, QStringLiteral("\b") } },
            { QStringLiteral("BKSP"), { Qt::Key_Backspace, QStringLiteral("\b") } },
            { QStringLiteral("BREAK"), { Qt::Key_Pause, {} } },
            { QStringLiteral("CAPSLOCK"), { Qt::Key_CapsLock, {} } },
            { QStringLiteral("CLEAR"), { Qt::Key_Clear, {} } },
            { QStringLiteral("DEL"), { Qt::Key_Delete, QStringLiteral("\x7f") } },
            { QStringLiteral("DELETE"), { Qt::Key_Delete, QStringLiteral("\x7f") } },
            { QStringLiteral("DOWN"), { Qt::Key_Down, {} } },
            { QStringLiteral("END"), { Qt::Key_End, {} } },
            { QStringLiteral("ENTER"), { Qt::Key_Return, QStringLiteral("\r") } },
            { QStringLiteral("ESC"), { Qt::Key_Escape, QStringLiteral("\x1b") } },
            { QStringLiteral("ESCAPE"), { Qt::Key_Escape, QStringLiteral("\x1b") } },
            { QStringLiteral("HELP"), { Qt::Key_Help, {} } },
            { QStringLiteral("HOME"), { Qt::Key_Home, {} } },
            { QStringLiteral("INS"), { Qt::Key_Insert, {} } },
            { QStringLiteral("INSERT"), { Qt::Key_Insert, {} } },
            { QStringLiteral("LEFT"), { Qt::Key_Left, {} } },
            { QStringLiteral("NUMLOCK"), { Qt::Key_NumLock, {} } },
            { QStringLiteral("PGDN"), { Qt::Key_PageDown, {} } },
            { QStringLiteral("PGUP"), { Qt::Key_PageUp, {} } },
            { QStringLiteral("PRTSC"), { Qt::Key_Print, {} } },
            { QStringLiteral("RIGHT"), { Qt::Key_Right, {} } },
            { QStringLiteral("SCROLLLOCK"), { Qt::Key_ScrollLock, {} } },
            { QStringLiteral("TAB"), { Qt::Key_Tab, QStringLiteral("\t") } },
            { QStringLiteral("UP"), { Qt::Key_Up, {} } },
        };
        for (int n = 1; n <= 16; ++n)
            table.insert(QStringLiteral("F%1").arg(n), { Qt::Key_F1 + n - 1, {} });
        return table;
    }();
    return keys;
}

// The key a character is typed with: Qt's key codes are the upper-case code points.
int keyForCharacter(QChar c)
{
    if (c == u'\n' || c == u'\r')
        return Qt::Key_Return;
    if (c == u'\t')
        return Qt::Key_Tab;
    return static_cast<int>(c.toUpper().unicode());
}

class Parser {
public:
    explicit Parser(const QString &keys)
        : keys_(keys)
    {
    }

    KeyParseResult run()
    {
        KeyParseResult result;
        if (!parseSequence(Qt::NoModifier, false)) {
            result.error = error_;
            return result;
        }
        result.strokes = std::move(strokes_);
        return result;
    }

private:
    // Items up to the end of the string or, inside a group, up to its closing parenthesis.
    bool parseSequence(Qt::KeyboardModifiers held, bool inGroup)
    {
        while (pos_ < keys_.size()) {
            if (keys_[pos_] == u')') {
                if (!inGroup)
                    return fail(QStringLiteral("unexpected ')' at %1").arg(pos_));
                return true;
            }
            if (!parseItem(held))
                return false;
        }
        return !inGroup || fail(QStringLiteral("unclosed '('"));
    }

    // One key, one braced key or one group, with the modifiers written in front of it.
    bool parseItem(Qt::KeyboardModifiers held)
    {
        Qt::KeyboardModifiers modifiers = held;
        while (pos_ < keys_.size() && modifierFor(keys_[pos_]) != Qt::NoModifier)
            modifiers |= modifierFor(keys_[pos_++]);
        if (pos_ == keys_.size())
            return fail(QStringLiteral("a modifier without a key at the end"));
        const QChar c = keys_[pos_];
        if (c == u'(') {
            ++pos_;
            if (!parseSequence(modifiers, true))
                return false;
            ++pos_; // the closing parenthesis
            return true;
        }
        if (c == u'{')
            return parseBraced(modifiers);
        if (c == u'}' || c == u')')
            return fail(QStringLiteral("unexpected '%1' at %2").arg(c).arg(pos_));
        ++pos_;
        if (c == u'~')
            add({ Qt::Key_Return, modifiers, QStringLiteral("\r") }, 1);
        else
            add(characterStroke(c, modifiers), 1);
        return true;
    }

    // {NAME}, {NAME n}, {c} or {c n}. "{}}" quotes the closing brace.
    bool parseBraced(Qt::KeyboardModifiers modifiers)
    {
        const qsizetype open = pos_;
        qsizetype close = keys_.indexOf(u'}', open + 2);
        if (open + 1 >= keys_.size() || close < 0)
            return fail(QStringLiteral("unclosed '{' at %1").arg(open));
        const QString body = keys_.mid(open + 1, close - open - 1);
        pos_ = close + 1;

        QString name = body;
        int count = 1;
        const qsizetype blank = body.lastIndexOf(u' ');
        if (blank > 0) {
            bool ok = false;
            count = body.mid(blank + 1).toInt(&ok);
            if (!ok || count < 0 || count > maxRepeat)
                return fail(QStringLiteral("bad repeat count in {%1}").arg(body));
            name = body.left(blank);
        }
        if (name.size() == 1) {
            add(characterStroke(name[0], modifiers), count);
            return true;
        }
        const auto found = namedKeys().constFind(name.toUpper());
        if (found == namedKeys().constEnd())
            return fail(QStringLiteral("unknown key {%1}").arg(body));
        add({ found->key, modifiers, typesText(modifiers) ? found->text : QString() }, count);
        return true;
    }

    static Qt::KeyboardModifier modifierFor(QChar c)
    {
        if (c == u'+')
            return Qt::ShiftModifier;
        if (c == u'^')
            return Qt::ControlModifier;
        if (c == u'%')
            return Qt::AltModifier;
        return Qt::NoModifier;
    }

    static bool typesText(Qt::KeyboardModifiers modifiers)
    {
        return !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    }

    static KeyStroke characterStroke(QChar c, Qt::KeyboardModifiers modifiers)
    {
        QString text;
        if (typesText(modifiers))
            text = (modifiers & Qt::ShiftModifier) ? c.toUpper() : c;
        return { keyForCharacter(c), modifiers, text };
    }

    void add(const KeyStroke &stroke, int count)
    {
        for (int i = 0; i < count; ++i)
            strokes_.append(stroke);
    }

    bool fail(const QString &error)
    {
        error_ = error;
        return false;
    }

    const QString &keys_;
    qsizetype pos_ = 0;
    QList<KeyStroke> strokes_;
    QString error_;
};

} // namespace

KeyParseResult parseKeys(const QString &keys)
{
    return Parser(keys).run();
}

QString quoteKeyText(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size());
    for (const QChar c : text) {
        if (!reservedCharacters.contains(c)) {
            quoted += c;
            continue;
        }
        quoted += u'{';
        quoted += c;
        quoted += u'}';
    }
    return quoted;
}
