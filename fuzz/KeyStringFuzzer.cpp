// SPDX-License-Identifier: GPL-3.0-or-later
// Key strings of any characters: the parser either understands the whole string or gives an error and no
// keystrokes; repeat counts stay bounded. Any text quoted for the key syntax is typed exactly as it stands,
// one keystroke a character without modifiers, also inside the keys that fill the Save-As dialog.
//
// Input: a mode byte (bit 0: the rest is UTF-16, so lone surrogates occur; otherwise UTF-8), then the text.

#include "FuzzCheck.h"
#include "platform/KeySyntax.h"
#include "platform/PathText.h"
#include "tools/PageDownloadRules.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace {

QString textOf(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const char *rest = reinterpret_cast<const char *>(data) + 1;
    if (data[0] & 1)
        return QString(reinterpret_cast<const QChar *>(rest), static_cast<qsizetype>((size - 1) / 2));
    return QString::fromUtf8(rest, static_cast<qsizetype>(size - 1));
}

QString typed(const QList<KeyStroke> &strokes)
{
    QString text;
    for (const KeyStroke &stroke : strokes)
        text += stroke.text;
    return text;
}

void checkParsed(const QString &keys)
{
    const KeyParseResult result = parseKeys(keys);
    fuzzCheck(result.error.isEmpty() || result.strokes.isEmpty(), "an error gives no keystrokes");
    fuzzCheck(result.strokes.size() <= 255 * keys.size(), "a key string gives a bounded number of keystrokes");
}

void checkQuoted(const QString &text)
{
    const KeyParseResult result = parseKeys(quoteKeyText(text));
    fuzzCheck(result.error.isEmpty(), "quoted text is always understood");
    fuzzCheck(result.strokes.size() == text.size(), "quoted text gives one keystroke a character");
    for (const KeyStroke &stroke : result.strokes)
        fuzzCheck(stroke.modifiers == Qt::NoModifier, "quoted text holds no modifier");
    fuzzCheck(typed(result.strokes) == text, "quoted text types itself");
}

// The text standing as the page folder: Home, the folder, End, the date and Enter, or without the last two.
void checkDownloadKeys(const QString &text)
{
    const std::filesystem::path folder = text.toStdString();
    const QString folderTyped = displayText(folder);
    const QDate today(2026, 12, 16);
    for (const bool manual : { false, true }) {
        const KeyParseResult result = parseKeys(pageDownloadKeys(folder, today, manual));
        fuzzCheck(result.error.isEmpty(), "the download keys are understood");
        fuzzCheck(!result.strokes.isEmpty() && result.strokes.front().key == Qt::Key_Home, "Home comes first");
        const QString expected = folderTyped + (manual ? QString() : QStringLiteral("20261216\r"));
        fuzzCheck(typed(result.strokes) == expected, "the folder and the date are typed as they stand");
        const qsizetype end = 1 + folderTyped.size();
        fuzzCheck(result.strokes.size() > end && result.strokes[end].key == Qt::Key_End, "End follows the folder");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = textOf(data, size);
    checkParsed(text);
    checkQuoted(text);
    checkDownloadKeys(text);
    return 0;
}
