// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchPattern.h"

#include "platform/Ansi.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LESARIUM_X86 1
#endif

namespace {

constexpr qsizetype MaxCharacters = 255;

// How often a byte turns up in saved German pages (markup, scripts and text), on a rough scale; bytes
// not named are rare. The two rarest places of a form are checked first.
int byteScore(unsigned char byte)
{
    static const std::array<unsigned char, 256> scores = [] {
        std::array<unsigned char, 256> table {};
        table.fill(2);
        for (int b = 'A'; b <= 'Z'; ++b)
            table[b] = 30;
        for (int b = '0'; b <= '9'; ++b)
            table[b] = 60;
        const struct {
            const char *bytes;
            unsigned char score;
        } groups[] = {
            { " e", 250 },
            { "nti", 210 },
            { "arsd", 190 },
            { "<>\"=/hlo", 150 },
            { "cu\n", 130 },
            { "pmg.", 100 },
            { "fbw-:_", 80 },
            { "k;,\t#()'", 60 },
            { "vz{}&", 40 },
            { "yjx%?!+", 20 },
            { "q", 10 },
            { "\xC3", 15 },
        };
        for (const auto &group : groups) {
            for (const char *c = group.bytes; *c; ++c)
                table[static_cast<unsigned char>(*c)] = group.score;
        }
        return table;
    }();
    return scores[byte];
}

// The lower-case partner of each upper-case Windows-1252 byte, or the byte itself.
const std::array<unsigned char, 256> &ansiLower()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> lower {};
        for (int b = 0; b < 256; ++b)
            lower[b] = static_cast<unsigned char>(b);
        for (int b = 0; b < 256; ++b) {
            const unsigned char upper = Ansi::toUpper(static_cast<unsigned char>(b));
            if (upper != b)
                lower[upper] = static_cast<unsigned char>(b);
        }
        return lower;
    }();
    return table;
}

struct Cases {
    unsigned char first, second;
};

Cases asciiCases(unsigned char b)
{
    if (b >= 'a' && b <= 'z')
        return { static_cast<unsigned char>(b - 0x20), b };
    if (b >= 'A' && b <= 'Z')
        return { b, static_cast<unsigned char>(b + 0x20) };
    return { b, b };
}

// A byte after the lead byte C3 in UTF-8: upper case 80..9E and lower case A0..BE, apart from × and ÷.
Cases utf8LatinCases(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9E && b != 0x97)
        return { b, static_cast<unsigned char>(b + 0x20) };
    if (b >= 0xA0 && b <= 0xBE && b != 0xB7)
        return { static_cast<unsigned char>(b - 0x20), b };
    return { b, b };
}

Cases ansiCases(unsigned char b)
{
    const unsigned char upper = Ansi::toUpper(b);
    return { upper, ansiLower()[upper] };
}

} // namespace

bool SearchPattern::Form::matchesAt(const unsigned char *at) const
{
    for (std::size_t k = 0; k < first.size(); ++k) {
        if (at[k] != first[k] && at[k] != second[k])
            return false;
    }
    return true;
}

SearchPattern::SearchPattern(const QString &text, bool caseSensitive)
{
    QString used = text.left(MaxCharacters);
    if (const qsizetype zero = used.indexOf(QChar(0)); zero >= 0)
        used.truncate(zero);
    if (used.isEmpty())
        return;
    const QByteArray utf8 = used.toUtf8();
    addForm(utf8, caseSensitive, true);
    if (Ansi::canEncode(used)) {
        const std::string ansi = Ansi::fromUnicode(used);
        if (QByteArray::fromStdString(ansi) != utf8)
            addForm(QByteArray::fromStdString(ansi), caseSensitive, false);
    }
}

void SearchPattern::addForm(const QByteArray &bytes, bool caseSensitive, bool utf8)
{
    Form &form = forms_[formCount_++];
    int scoreA = 1 << 30, scoreB = 1 << 30;
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        Cases cases { b, b };
        if (!caseSensitive) {
            if (b < 0x80)
                cases = asciiCases(b);
            else if (utf8 && k > 0 && static_cast<unsigned char>(bytes[k - 1]) == 0xC3)
                cases = utf8LatinCases(b);
            else if (!utf8)
                cases = ansiCases(b);
        }
        form.first.push_back(cases.first);
        form.second.push_back(cases.second);
        const int score = byteScore(cases.first) + (cases.second != cases.first ? byteScore(cases.second) : 0);
        const auto place = static_cast<std::size_t>(k);
        if (score <= scoreA) {
            scoreB = scoreA;
            form.rareB = form.rareA;
            scoreA = score;
            form.rareA = place;
        } else if (score <= scoreB) {
            scoreB = score;
            form.rareB = place;
        }
    }
    if (bytes.size() == 1)
        form.rareB = form.rareA;
    // A place accepting the bytes x and y is first checked as (byte & mask) == value, with mask the bits
    // both share: exact for case pairs one bit apart, a little wider otherwise.
    const auto setFilter = [&form](std::size_t place, unsigned char &mask, unsigned char &value) {
        mask = static_cast<unsigned char>(~(form.first[place] ^ form.second[place]));
        value = static_cast<unsigned char>(form.first[place] & mask);
    };
    setFilter(form.rareA, form.maskA, form.valueA);
    setFilter(form.rareB, form.maskB, form.valueB);
    const std::size_t length = form.first.size();
    maxLength_ = std::max(maxLength_, length);
    minLength_ = formCount_ == 1 ? length : std::min(minLength_, length);
}

std::ptrdiff_t SearchPattern::findScalar(const unsigned char *data, std::size_t from, std::size_t size) const
{
    for (std::size_t s = from; s + minLength_ <= size; ++s) {
        for (int f = 0; f < formCount_; ++f) {
            const Form &form = forms_[f];
            if (s + form.first.size() <= size && form.matchesAt(data + s))
                return static_cast<std::ptrdiff_t>(s);
        }
    }
    return -1;
}

#ifdef LESARIUM_X86

namespace {

template <int Forms> bool anyMatchAt(const SearchPattern::Form *forms, const unsigned char *at)
{
    for (int f = 0; f < Forms; ++f) {
        if (forms[f].matchesAt(at))
            return true;
    }
    return false;
}

// Looks at 32 starts at once: bit i is set when some form's two rare places fit at p + i; only those
// starts are checked whole. Returns the first match, or -1 with p at the first start not yet looked at.
template <int Forms>
__attribute__((target("avx2"))) std::ptrdiff_t scanAvx2(
    const SearchPattern::Form *forms, const unsigned char *data, std::size_t last, std::size_t &p)
{
    __m256i maskA[Forms], valueA[Forms], maskB[Forms], valueB[Forms];
    for (int f = 0; f < Forms; ++f) {
        maskA[f] = _mm256_set1_epi8(static_cast<char>(forms[f].maskA));
        valueA[f] = _mm256_set1_epi8(static_cast<char>(forms[f].valueA));
        maskB[f] = _mm256_set1_epi8(static_cast<char>(forms[f].maskB));
        valueB[f] = _mm256_set1_epi8(static_cast<char>(forms[f].valueB));
    }
    for (; p + 32 <= last + 1; p += 32) {
        unsigned bits = 0;
        for (int f = 0; f < Forms; ++f) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + p + forms[f].rareA));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + p + forms[f].rareB));
            const __m256i hitA = _mm256_cmpeq_epi8(_mm256_and_si256(a, maskA[f]), valueA[f]);
            const __m256i hitB = _mm256_cmpeq_epi8(_mm256_and_si256(b, maskB[f]), valueB[f]);
            bits |= static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(hitA, hitB)));
        }
        for (; bits; bits &= bits - 1) {
            const std::size_t start = p + static_cast<std::size_t>(__builtin_ctz(bits));
            if (anyMatchAt<Forms>(forms, data + start))
                return static_cast<std::ptrdiff_t>(start);
        }
    }
    return -1;
}

// The same with 16 starts at once, for processors without AVX2.
template <int Forms>
std::ptrdiff_t scanSse2(const SearchPattern::Form *forms, const unsigned char *data, std::size_t last, std::size_t &p)
{
    __m128i maskA[Forms], valueA[Forms], maskB[Forms], valueB[Forms];
    for (int f = 0; f < Forms; ++f) {
        maskA[f] = _mm_set1_epi8(static_cast<char>(forms[f].maskA));
        valueA[f] = _mm_set1_epi8(static_cast<char>(forms[f].valueA));
        maskB[f] = _mm_set1_epi8(static_cast<char>(forms[f].maskB));
        valueB[f] = _mm_set1_epi8(static_cast<char>(forms[f].valueB));
    }
    for (; p + 16 <= last + 1; p += 16) {
        unsigned bits = 0;
        for (int f = 0; f < Forms; ++f) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + p + forms[f].rareA));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + p + forms[f].rareB));
            const __m128i hitA = _mm_cmpeq_epi8(_mm_and_si128(a, maskA[f]), valueA[f]);
            const __m128i hitB = _mm_cmpeq_epi8(_mm_and_si128(b, maskB[f]), valueB[f]);
            bits |= static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(hitA, hitB)));
        }
        for (; bits; bits &= bits - 1) {
            const std::size_t start = p + static_cast<std::size_t>(__builtin_ctz(bits));
            if (anyMatchAt<Forms>(forms, data + start))
                return static_cast<std::ptrdiff_t>(start);
        }
    }
    return -1;
}

bool haveAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

} // namespace

#endif

std::ptrdiff_t SearchPattern::findIn(const unsigned char *data, std::size_t size) const
{
    if (formCount_ == 0 || size < minLength_)
        return -1;
    std::size_t p = 0;
#ifdef LESARIUM_X86
    // Every start up to last leaves room for the longest form, so whole vectors need no bounds checks;
    // the few starts after it go through the plain loop.
    if (size >= maxLength_ && vectors_ != Vectors::None) {
        const std::size_t last = size - maxLength_;
        std::ptrdiff_t found = -1;
        if (vectors_ == Vectors::Widest && haveAvx2())
            found = formCount_ == 1 ? scanAvx2<1>(forms_.data(), data, last, p)
                                    : scanAvx2<2>(forms_.data(), data, last, p);
        else
            found = formCount_ == 1 ? scanSse2<1>(forms_.data(), data, last, p)
                                    : scanSse2<2>(forms_.data(), data, last, p);
        if (found >= 0)
            return found;
    }
#endif
    return findScalar(data, p, size);
}
