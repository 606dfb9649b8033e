// SPDX-License-Identifier: GPL-3.0-or-later
// The offline search's byte search against a plain one: FindTextInFile reads a file in blocks and scans
// them with vector instructions; the reference tries every offset byte by byte with the matching rules
// written out from the decoded characters. The input chooses the text, the case rule and a run of filler
// bytes in front of the rest, so that matches land on and across block boundaries. Any disagreement aborts.
//
// Input: flags (bit 0 case-sensitive), text length in bytes, filler length (two bytes), filler byte, the
// text (UTF-8), then the file's remaining bytes.

#include "FuzzCheck.h"
#include "FuzzFiles.h"
#include "platform/Ansi.h"
#include "tools/TextSearch.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Form {
    QByteArray bytes;
    bool utf8;
};

// The forms looked for: the first 255 characters up to a zero character, as UTF-8 and, where the code page
// holds every character and the bytes differ, as Windows-1252.
std::vector<Form> formsOf(const QString &text)
{
    QString used = text.left(255);
    used.truncate(used.indexOf(QChar(0)) >= 0 ? used.indexOf(QChar(0)) : used.size());
    if (used.isEmpty())
        return {};
    std::vector<Form> forms { { used.toUtf8(), true } };
    bool encodable = true;
    const QByteArray ansi = QByteArray::fromStdString(Ansi::fromUnicode(used, &encodable));
    if (encodable && ansi != forms.front().bytes)
        forms.push_back({ ansi, false });
    return forms;
}

char32_t asciiLower(unsigned char b)
{
    return b >= 'A' && b <= 'Z' ? b + 0x20 : b;
}

// Whether the file's byte fits the pattern's byte at place k of the form, ignoring case.
bool sameLetter(const Form &form, qsizetype k, unsigned char file)
{
    const auto pattern = static_cast<unsigned char>(form.bytes[k]);
    if (pattern < 0x80)
        return file < 0x80 && asciiLower(pattern) == asciiLower(file);
    if (form.utf8) {
        // The second byte of a two-byte character U+00C0..U+00FF; the lead byte C3 itself matched exactly.
        const bool afterLead = k > 0 && static_cast<unsigned char>(form.bytes[k - 1]) == 0xC3;
        if (!afterLead || file < 0x80 || file > 0xBF)
            return false;
        return QChar(char16_t(0x40 + pattern)).toLower() == QChar(char16_t(0x40 + file)).toLower();
    }
    const QString decoded = Ansi::toUnicode(std::string { char(pattern), char(file) });
    return decoded[0].toLower() == decoded[1].toLower();
}

bool matchesAt(const Form &form, std::string_view bytes, std::size_t at, bool caseSensitive)
{
    if (at + static_cast<std::size_t>(form.bytes.size()) > bytes.size())
        return false;
    for (qsizetype k = 0; k < form.bytes.size(); ++k) {
        const auto file = static_cast<unsigned char>(bytes[at + k]);
        if (file != static_cast<unsigned char>(form.bytes[k]) && (caseSensitive || !sameLetter(form, k, file)))
            return false;
    }
    return true;
}

std::int64_t referenceFind(std::string_view bytes, const QString &text, bool caseSensitive)
{
    const std::vector<Form> forms = formsOf(text);
    for (std::size_t at = 0; !forms.empty() && at < bytes.size(); ++at) {
        for (const Form &form : forms) {
            if (matchesAt(form, bytes, at, caseSensitive))
                return static_cast<std::int64_t>(at);
        }
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    const bool caseSensitive = data[0] & 1;
    const std::size_t textLength = std::min<std::size_t>(data[1], size - 5);
    const std::size_t fillerLength = data[2] | (data[3] << 8);
    const char filler = static_cast<char>(data[4]);
    const char *rest = reinterpret_cast<const char *>(data) + 5;
    const QString text = QString::fromUtf8(rest, static_cast<qsizetype>(textLength));
    std::string bytes(fillerLength, filler);
    bytes.append(rest + textLength, size - 5 - textLength);

    static const MemoryFile file("page");
    static SearchBuffer buffer;
    const SearchPattern pattern(text, caseSensitive);
    const std::int64_t found = FindTextInFile(file.holding(bytes), pattern, buffer);
    fuzzCheck(found == referenceFind(bytes, text, caseSensitive), "the search finds what the plain search finds");
    return 0;
}
