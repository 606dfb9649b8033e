// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineOrder.h"

#include "CatalogueRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// Each Windows-1252 byte folds to one or two primary weights (the letter, case and accent removed; ß and
// the ligatures spell out), an accent weight and a case weight. Fields compare by primary weights first,
// then by the first accent difference, then by the first case difference, then by their raw bytes. The
// weights come from fixed tables, so the order depends on no locale.

namespace {

enum Accent : std::uint8_t {
    Plain,
    Acute,
    Grave,
    Circumflex,
    Tilde,
    Diaeresis,
    Ring,
    Cedilla,
    Caron,
    Stroke,
    Hook,
    Ligature,
    Superscript,
    NoBreak,
};

struct Folding {
    std::array<std::uint8_t, 2> primary {}; // the second weight is 0 unless the byte spells out as two
    std::uint8_t accent = Plain;
    std::uint8_t upper = 0;
};

using FoldingTable = std::array<Folding, 256>;

struct Letter {
    unsigned char byte;
    char base[3];
    Accent accent;
};

// The letters beyond A to Z, lower case; their capitals lie 0x20 below (ß has none).
constexpr Letter LowerLetters[] = {
    { 0xE0, "a", Grave },
    { 0xE1, "a", Acute },
    { 0xE2, "a", Circumflex },
    { 0xE3, "a", Tilde },
    { 0xE4, "a", Diaeresis },
    { 0xE5, "a", Ring },
    { 0xE6, "ae", Ligature },
    { 0xE7, "c", Cedilla },
    { 0xE8, "e", Grave },
    { 0xE9, "e", Acute },
    { 0xEA, "e", Circumflex },
    { 0xEB, "e", Diaeresis },
    { 0xEC, "i", Grave },
    { 0xED, "i", Acute },
    { 0xEE, "i", Circumflex },
    { 0xEF, "i", Diaeresis },
    { 0xF0, "d", Stroke },
    { 0xF1, "n", Tilde },
    { 0xF2, "o", Grave },
    { 0xF3, "o", Acute },
    { 0xF4, "o", Circumflex },
    { 0xF5, "o", Tilde },
    { 0xF6, "o", Diaeresis },
    { 0xF8, "o", Stroke },
    { 0xF9, "u", Grave },
    { 0xFA, "u", Acute },
    { 0xFB, "u", Circumflex },
    { 0xFC, "u", Diaeresis },
    { 0xFD, "y", Acute },
    { 0xFE, "th", Ligature },
};

// The other letters, each with its case.
struct OtherLetter {
    unsigned char byte;
    char base[3];
    Accent accent;
    bool upper;
};

constexpr OtherLetter OtherLetters[] = {
    { 0x83, "f", Hook, false },
    { 0x8A, "s", Caron, true },
    { 0x8C, "oe", Ligature, true },
    { 0x8E, "z", Caron, true },
    { 0x9A, "s", Caron, false },
    { 0x9C, "oe", Ligature, false },
    { 0x9E, "z", Caron, false },
    { 0x9F, "y", Diaeresis, true },
    { 0xFF, "y", Diaeresis, false },
    { 0xDF, "ss", Ligature, false },
    { 0xAA, "a", Superscript, false },
    { 0xBA, "o", Superscript, false },
};

constexpr unsigned char Superscripts[][2] = { { 0xB9, '1' }, { 0xB2, '2' }, { 0xB3, '3' } };

constexpr bool isControl(int byte)
{
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

constexpr bool isAsciiLetter(int byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

constexpr bool isAsciiDigit(int byte)
{
    return byte >= '0' && byte <= '9';
}

class TableBuilder {
public:
    constexpr FoldingTable build()
    {
        markLetters();
        // Rank order: control characters, blank, punctuation and symbols, digits, letters.
        for (int b = 0; b < 256; ++b) {
            if (isControl(b))
                table_[b].primary[0] = next_++;
        }
        table_[' '].primary[0] = next_++;
        table_[0xA0] = { { table_[' '].primary[0], 0 }, NoBreak, 0 };
        for (int b = 0x21; b < 256; ++b) {
            if (!isControl(b) && !isAsciiDigit(b) && !letter_[b] && b != 0xA0)
                table_[b].primary[0] = next_++;
        }
        for (int d = '0'; d <= '9'; ++d)
            table_[d].primary[0] = next_++;
        for (const auto &[byte, digit] : Superscripts)
            table_[byte] = { { table_[digit].primary[0], 0 }, Superscript, 0 };
        for (int l = 'a'; l <= 'z'; ++l) {
            letterWeight_[l] = next_++;
            table_[l].primary[0] = letterWeight_[l];
            table_[l - 0x20] = { { letterWeight_[l], 0 }, Plain, 1 };
        }
        for (const Letter &letter : LowerLetters) {
            table_[letter.byte] = fold(letter.base, letter.accent, false);
            table_[letter.byte - 0x20] = fold(letter.base, letter.accent, true);
        }
        for (const OtherLetter &letter : OtherLetters)
            table_[letter.byte] = fold(letter.base, letter.accent, letter.upper);
        return table_;
    }

private:
    constexpr void markLetters()
    {
        for (int b = 0; b < 256; ++b)
            letter_[b] = isAsciiLetter(b);
        for (const Letter &letter : LowerLetters)
            letter_[letter.byte] = letter_[letter.byte - 0x20] = true;
        for (const OtherLetter &letter : OtherLetters)
            letter_[letter.byte] = true;
        for (const auto &[byte, digit] : Superscripts)
            letter_[byte] = true; // folded onto digits, so kept out of the symbols
    }

    constexpr Folding fold(const char *base, Accent accent, bool upper) const
    {
        Folding folding { { letterWeight_[static_cast<unsigned char>(base[0])], 0 }, accent,
            static_cast<std::uint8_t>(upper) };
        if (base[1])
            folding.primary[1] = letterWeight_[static_cast<unsigned char>(base[1])];
        return folding;
    }

    FoldingTable table_ {};
    std::array<bool, 256> letter_ {};
    std::array<std::uint8_t, 256> letterWeight_ {};
    std::uint8_t next_ = 1; // 0 means "no second weight"
};

constexpr FoldingTable Table = TableBuilder().build();

// Walks a field weight by weight, spelling out the bytes that fold to two weights.
class Cursor {
public:
    Cursor(std::string_view text, std::size_t from)
        : at_(reinterpret_cast<const unsigned char *>(text.data()) + from)
        , end_(reinterpret_cast<const unsigned char *>(text.data()) + text.size())
    {
    }

    bool atEnd() const { return at_ == end_; }

    // The folding of the current byte, with the weight due now in primary[0]. Only when not atEnd().
    Folding next()
    {
        Folding folding = Table[*at_];
        if (secondHalf_) {
            folding.primary[0] = folding.primary[1];
            secondHalf_ = false;
            ++at_;
        } else if (folding.primary[1]) {
            secondHalf_ = true;
        } else {
            ++at_;
        }
        return folding;
    }

private:
    const unsigned char *at_;
    const unsigned char *end_;
    bool secondHalf_ = false;
};

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Compares two fields whose bytes agree before `from`; equal bytes there fold alike, so both cursors
// may start at `from`.
int compareFrom(std::string_view a, std::string_view b, std::size_t from)
{
    Cursor left(a, from);
    Cursor right(b, from);
    int accent = 0;
    int upper = 0;
    while (!left.atEnd() && !right.atEnd()) {
        const Folding x = left.next();
        const Folding y = right.next();
        if (x.primary[0] != y.primary[0])
            return x.primary[0] < y.primary[0] ? -1 : 1;
        if (!accent)
            accent = sign(int(x.accent) - int(y.accent));
        if (!upper)
            upper = sign(int(x.upper) - int(y.upper));
    }
    if (!left.atEnd() || !right.atEnd())
        return left.atEnd() ? -1 : 1;
    if (accent)
        return accent;
    if (upper)
        return upper;
    return sign(a.substr(from).compare(b.substr(from)));
}

// Lines of one country share long prefixes, so this runs eight bytes at a time.
std::size_t commonPrefix(std::string_view a, std::string_view b)
{
    const std::size_t length = std::min(a.size(), b.size());
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= length; at += sizeof(std::uint64_t)) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return at + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
            break;
        }
    }
    while (at < length && a[at] == b[at])
        ++at;
    return at;
}

constexpr std::array<std::size_t, 4> FieldStarts = {
    0,
    CatalogueRecord::CountryWidth,
    CatalogueRecord::CountryWidth + CatalogueRecord::GroupWidth,
    CatalogueRecord::EntryKeyLength,
};

} // namespace

namespace LineOrder {

int compare(std::string_view a, std::string_view b)
{
    const std::size_t same = commonPrefix(a, b);
    if (same == a.size() && same == b.size())
        return 0;
    // Equal bytes fold alike, so the first weights at the first differing byte decide when they differ.
    if (same < a.size() && same < b.size()) {
        const std::uint8_t x = Table[static_cast<unsigned char>(a[same])].primary[0];
        const std::uint8_t y = Table[static_cast<unsigned char>(b[same])].primary[0];
        if (x != y)
            return x < y ? -1 : 1;
    }
    // The fields before the first differing byte are equal; start with the field that holds it.
    std::size_t field = FieldStarts.size() - 1;
    while (FieldStarts[field] > same)
        --field;
    for (; field < FieldStarts.size(); ++field) {
        const std::size_t start = FieldStarts[field];
        const std::size_t width
            = field + 1 < FieldStarts.size() ? FieldStarts[field + 1] - start : std::string_view::npos;
        const std::string_view x = CatalogueRecord::slice(a, start, width);
        const std::string_view y = CatalogueRecord::slice(b, start, width);
        const std::size_t from = std::max(same, start) - start;
        if (const int order = compareFrom(x, y, std::min({ from, x.size(), y.size() })))
            return order;
    }
    return 0;
}

} // namespace LineOrder
