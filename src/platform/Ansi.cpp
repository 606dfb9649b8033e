// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ansi.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the others equal their byte value.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

char16_t codePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return byte;
}

bool byteOf(char16_t codePoint, unsigned char &byte)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == codePoint) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

std::array<unsigned char, 256> makeUpperTable()
{
    std::array<unsigned char, 256> table {};
    for (int b = 0; b < 256; ++b)
        table[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b)
        table[b] = static_cast<unsigned char>(b - 0x20);
    for (int b = 0xE0; b <= 0xFE; ++b) {
        if (b != 0xF7) // the division sign has no capital
            table[b] = static_cast<unsigned char>(b - 0x20);
    }
    table[0x9A] = 0x8A; // š
    table[0x9C] = 0x8C; // œ
    table[0x9E] = 0x8E; // ž
    table[0xFF] = 0x9F; // ÿ
    return table;
}

const std::array<unsigned char, 256> UpperTable = makeUpperTable();

} // namespace

namespace Ansi {

QString toUnicode(std::string_view bytes)
{
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes)
        *out++ = QChar(codePointOf(static_cast<unsigned char>(c)));
    return text;
}

std::string fromUnicode(const QString &text, bool *ok)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    bool allEncoded = true;
    for (QChar ch : text) {
        unsigned char byte = '?';
        if (!byteOf(ch.unicode(), byte)) {
            allEncoded = false;
            byte = '?';
        }
        bytes.push_back(static_cast<char>(byte));
    }
    if (ok)
        *ok = allEncoded;
    return bytes;
}

bool canEncode(const QString &text)
{
    bool ok = false;
    fromUnicode(text, &ok);
    return ok;
}

unsigned char toUpper(unsigned char byte)
{
    return UpperTable[byte];
}

void toUpperInPlace(std::string &bytes)
{
    for (char &c : bytes)
        c = static_cast<char>(UpperTable[static_cast<unsigned char>(c)]);
}

} // namespace Ansi
