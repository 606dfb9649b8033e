// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The search text as the bytes looked for in saved pages: its UTF-8 form and, where that differs, its
// Windows-1252 form. Unless the search is case-sensitive, every place of a form accepts both cases: ASCII
// letters in both forms, the code page's letters in the Windows-1252 form (its upper-case table), and the
// Latin-1 letters with a C3 lead byte (ä ö ü and their neighbours) in the UTF-8 form.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class SearchPattern {
public:
    // Up to two forms of at most 255 characters each; the text ends at its first zero character.
    SearchPattern(const QString &text, bool caseSensitive);

    // The widest vector instructions the search may use; the processor's best by default. Narrowing it
    // reaches the paths other processors take, with the same results.
    enum class Vectors { Widest, Sse2, None };
    void limitVectors(Vectors limit) { vectors_ = limit; }

    bool empty() const { return formCount_ == 0; }
    // The longest form in bytes; blocks read from a file overlap by one less than this.
    std::size_t maxLength() const { return maxLength_; }

    // The offset of the earliest place in the bytes where a form matches wholly inside them, or -1.
    std::ptrdiff_t findIn(const unsigned char *data, std::size_t size) const;

    // One form: the bytes each place accepts, and the two places rarest in pages, checked first.
    struct Form {
        std::vector<unsigned char> first, second;
        std::size_t rareA = 0, rareB = 0;
        unsigned char maskA = 0xFF, valueA = 0, maskB = 0xFF, valueB = 0;
        bool matchesAt(const unsigned char *at) const;
    };

private:
    void addForm(const QByteArray &bytes, bool caseSensitive, bool utf8);
    std::ptrdiff_t findScalar(const unsigned char *data, std::size_t from, std::size_t size) const;

    std::array<Form, 2> forms_;
    int formCount_ = 0;
    std::size_t maxLength_ = 0;
    std::size_t minLength_ = 0;
    Vectors vectors_ = Vectors::Widest;
};
