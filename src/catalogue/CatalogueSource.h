// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable catalogue source: UTF-8, one newspaper a line, "country<TAB>group<TAB>title<TAB>address".
// Lines starting with '#' and empty lines are skipped.

#include <QString>

#include <string>
#include <vector>

namespace CatalogueSource {

struct Entry {
    int lineNumber = 0;
    QString country;
    QString group;
    QString title;
    QString address;
};

struct ParseResult {
    std::vector<Entry> entries;
    // One German-free, developer-facing text per malformed line: "line N: ...".
    std::vector<std::string> errors;
};

ParseResult parse(const QString &text);

// Problems of one entry as a catalogue line: field widths, Windows-1252 encodability, address shape.
std::vector<std::string> check(const Entry &entry);

// The catalogue line: fields padded to their columns, Windows-1252 bytes.
std::string toLine(const Entry &entry);

} // namespace CatalogueSource
