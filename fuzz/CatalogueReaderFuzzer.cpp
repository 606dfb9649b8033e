// SPDX-License-Identifier: GPL-3.0-or-later
// Whole catalogue files of any bytes: read by the real reader from a file in memory, split again in
// small blocks and by a plain byte-by-byte reference that must agree; then written back and read again,
// sorted, and turned into tree levels as the catalogue tree does. Any disagreement aborts.

#include "FuzzCheck.h"
#include "FuzzFiles.h"
#include "catalogue/CatalogueExpansion.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueRecord.h"
#include "catalogue/LineList.h"
#include "catalogue/LineOrder.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The reader as its rules read: a line ends at CR and a LF right after it is skipped, byte 26 ends the
// file, lines are cut to 255 characters, the end of the bytes ends a begun line.
std::vector<std::string> referenceLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool inLine = false;
    bool afterCarriageReturn = false;
    for (const char byte : bytes) {
        if (byte == 26)
            break;
        const bool skip = afterCarriageReturn && byte == '\n';
        afterCarriageReturn = false;
        if (skip)
            continue;
        if (byte == '\r') {
            CatalogueFile::scramble(line);
            lines.push_back(line);
            line.clear();
            inLine = false;
            afterCarriageReturn = true;
            continue;
        }
        inLine = true;
        if (line.size() < CatalogueRecord::MaxLineLength)
            line.push_back(byte);
    }
    if (inLine) {
        CatalogueFile::scramble(line);
        lines.push_back(line);
    }
    return lines;
}

void checkLines(std::string_view bytes, const std::vector<std::string> &lines)
{
    fuzzCheck(lines == referenceLines(bytes), "the reader reads as the reference does");
    const std::size_t blockSize = 1 + bytes.size() % 61;
    fuzzCheck(CatalogueFile::split(bytes, blockSize) == lines, "small blocks give the same lines");
    for (const std::string &line : lines)
        fuzzCheck(line.size() <= CatalogueRecord::MaxLineLength, "lines are at most 255 characters");
}

// The personal catalogue is written back as it was read; nothing may change on the way.
void checkWrittenBack(const std::vector<std::string> &lines)
{
    const std::filesystem::path path = workFolder() / "LesapDB.lrx";
    CatalogueFile::write(path, lines);
    fuzzCheck(CatalogueFile::read(path) == lines, "written lines read back unchanged");
}

std::size_t distinctKeys(const std::vector<std::string> &lines, std::string_view (*key)(std::string_view))
{
    std::set<std::string_view> keys;
    for (const std::string &line : lines)
        keys.insert(key(line));
    return keys.size();
}

// The full catalogue is sorted; then every country stands in one run and gives one top-level node.
void checkSortedTree(const std::vector<std::string> &lines)
{
    LineList list;
    list.setSorted(true);
    list.addAll(lines);
    const std::vector<std::string> &sorted = list.lines();
    fuzzCheck(
        std::is_permutation(sorted.begin(), sorted.end(), lines.begin(), lines.end()), "sorting keeps every line");
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const int order = LineOrder::compare(sorted[i - 1], sorted[i]);
        fuzzCheck(order <= 0 && LineOrder::compare(sorted[i], sorted[i - 1]) >= 0, "sorted lines are in order");
        fuzzCheck((order == 0) == (sorted[i - 1] == sorted[i]), "only equal lines compare equal");
    }
    const CatalogueExpansion::Build top = CatalogueExpansion::topLevel(sorted);
    const bool emptyFirst = !sorted.empty() && CatalogueRecord::countryKey(sorted.front()).empty();
    fuzzCheck(top.nodes.size() + (emptyFirst ? 1 : 0) == distinctKeys(sorted, CatalogueRecord::countryKey),
        "one top-level node a country");
}

// Opens a few nodes as the tree does and shows their texts.
void checkExpansion(const std::vector<std::string> &lines)
{
    const CatalogueExpansion::Build top = CatalogueExpansion::topLevel(lines);
    const std::size_t opened = std::min<std::size_t>(top.nodes.size(), 4);
    for (std::size_t i = 0; i < opened; ++i) {
        const CatalogueExpansion::Build children = CatalogueExpansion::expand(lines, top.nodes[i].text);
        for (const CatalogueExpansion::Node &child : children.nodes) {
            fuzzCheck(child.text.size() <= CatalogueRecord::TitleWidth, "a node's text is one field");
            Ansi::toUnicode(child.text);
        }
        for (std::string_view address : children.addresses)
            fuzzCheck(address.size() <= CatalogueRecord::MaxUrlLength, "an address fits its columns");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MemoryFile file("catalogue");
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> lines = CatalogueFile::read(file.holding(bytes));
    checkLines(bytes, lines);
    checkWrittenBack(lines);
    checkSortedTree(lines);
    checkExpansion(lines);
    return 0;
}
