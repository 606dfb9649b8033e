// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 ("ANSI") text: byte/Unicode conversion and the code page's single-byte upper-case mapping.

#include <QString>

#include <string>
#include <string_view>

namespace Ansi {

// Decodes Windows-1252 bytes; the five bytes the code page leaves undefined map to the same code points.
QString toUnicode(std::string_view bytes);

// Encodes text as Windows-1252. Characters the code page lacks become '?' and clear *ok when given.
std::string fromUnicode(const QString &text, bool *ok = nullptr);

// True when every character of the text has a Windows-1252 byte.
bool canEncode(const QString &text);

// The code page's upper-case mapping of one byte (so that 'ä' gives 'Ä'); bytes without one stay.
unsigned char toUpper(unsigned char byte);

// Upper-cases every byte in place.
void toUpperInPlace(std::string &bytes);

} // namespace Ansi
