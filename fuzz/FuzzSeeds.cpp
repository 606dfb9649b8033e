// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the starting corpus of a fuzz target into a folder, from the lines and cases the tests use.
// Usage: fuzz-seeds TARGET FOLDER. A target without seeds of its own here gets none (and no error).

#include "catalogue/CatalogueFile.h"
#include "fakes/CatalogueLines.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string scrambled(std::string text)
{
    CatalogueFile::scramble(text);
    return text;
}

// Catalogue files as the program writes them, and the odd shapes the reader's tests try.
void catalogueReaderSeeds(const std::filesystem::path &folder)
{
    const std::vector<std::string> lines = {
        catalogueLine("Deutschland", "Berlin", "Tagesspiegel", "https://t.example/"),
        catalogueLine("Deutschland", "Berlin", "Morgenpost", "https://m.example/"),
        catalogueLine("Deutschland", "Hamburg", "Abendblatt", "https://a.example/"),
        catalogueLine("\xd6sterreich", "Wien", "Standard", "https://s.example/"),
        catalogueLine("Schweiz", "Z\xfcrich", "Zeitung", "https://z.example/"),
    };
    CatalogueFile::write(folder / "written.lrx", lines);
    const std::string line = scrambled(lines.front());
    const std::string longLine = scrambled(std::string(300, 'x'));
    const std::pair<const char *, std::string> shapes[] = {
        { "cr-only.lrx", line + "\r" + line + "\r" },
        { "lf-inside.lrx", line + "\n" + line + "\r\n" },
        { "no-final-end.lrx", line + "\r\n" + line },
        { "end-mark.lrx", line + "\r\n\x1a" + line + "\r\n" },
        { "long-line.lrx", longLine + "\r\n" + line + "\r\n" },
        { "empty-lines.lrx", "\r\n\r\n" + line + "\r\r\n" },
    };
    for (const auto &[name, bytes] : shapes)
        std::ofstream(folder / name, std::ios::binary) << bytes;
}

void writeSeeds(const std::filesystem::path &folder, const std::vector<std::string> &seeds)
{
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
}

// Mode byte 0: the rest is UTF-8.
std::vector<std::string> utf8Inputs(const std::vector<std::string> &texts)
{
    std::vector<std::string> inputs;
    for (const std::string &text : texts)
        inputs.push_back(std::string(1, '\0') + text);
    return inputs;
}

std::vector<std::string> keyStringSeeds()
{
    return utf8Inputs({ "{HOME}/opt/lesarium/offline/Deutschland-Berlin-Tagesspiegel/{END}20261216{ENTER}", "+(ab)c",
        "^c%{F4}", "{LEFT 3}{x 4}", "{{}{}}{+}{~}", "~", "a{}b", "(offen", "{UNBEKANNT}", "{TAB 300}",
        "/pfad mit [Klammern] und 100% (Anteil)" });
}

// Flags, text length, filler length (little-endian), filler byte, text, rest of the file.
std::string searchInput(
    bool caseSensitive, const std::string &text, unsigned fillerLength, char filler, const std::string &rest)
{
    std::string input { char(caseSensitive), char(text.size()), char(fillerLength & 0xFF), char(fillerLength >> 8),
        filler };
    return input + text + rest;
}

std::vector<std::string> textSearchSeeds()
{
    return {
        searchInput(false, "zeitung", 0, ' ', "<html><title>Die ZEITUNG von heute</title></html>"),
        searchInput(false, "\xc3\xa4rger", 32760, 'x', "\xc3\x84RGER im \xc4rger"),
        searchInput(true,
            "Stra\xc3\x9f"
            "e",
            32765, '\0',
            "Stra\xdf"
            "e und Stra\xc3\x9f"
            "e"),
        searchInput(false, "\xc5\xa0koda", 100, '\x8a', "\x9akoda \x8aKODA"),
        searchInput(false, "a", 65535, 'b', "A"),
    };
}

std::vector<std::string> linkFilterSeeds()
{
    return utf8Inputs({ "http://a.example/\nHTTP://A.EXAMPLE/\nhttps://b.example/\nhttp://a.example/\n"
                        "mailto:post@example.org\nMAILTO:POST@EXAMPLE.ORG\nftp://x@y\nHttp://c\njavascript:void(0)",
        "mailto:a@b\nmailto:A@b\nmailto:a@B\nfile:///etc/passwd@x\n mailto:x\nhttp://ä.example/\nhttp://Ä.example/" });
}

std::vector<std::string> downloadFolderSeeds()
{
    return { "Deutschland / Berlin / Tagesspiegel", "\xc3\x96sterreich / Wien / Der Standard", "..", " . ", "../../etc",
        "\x01A/B\x02", "/", "Zeitung\t" };
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: fuzz-seeds TARGET FOLDER\n";
        return 2;
    }
    const std::string target = argv[1];
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    if (target == "catalogue-reader")
        catalogueReaderSeeds(folder);
    else if (target == "key-strings")
        writeSeeds(folder, keyStringSeeds());
    else if (target == "text-search")
        writeSeeds(folder, textSearchSeeds());
    else if (target == "link-filters")
        writeSeeds(folder, linkFilterSeeds());
    else if (target == "download-folder")
        writeSeeds(folder, downloadFolderSeeds());
    return 0;
}
