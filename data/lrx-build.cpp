// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the readable catalogue source into the scrambled catalogue file the program reads.
// Usage: lrx-build SOURCE.tsv TARGET.lrx. Refuses a source with any malformed line.

#include "catalogue/CatalogueFile.h"
#include "catalogue/CatalogueSource.h"
#include "platform/InOutError.h"

#include <QFile>

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: lrx-build SOURCE.tsv TARGET.lrx\n";
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::cerr << "lrx-build: cannot read " << argv[1] << '\n';
        return 1;
    }
    const CatalogueSource::ParseResult parsed = CatalogueSource::parse(QString::fromUtf8(source.readAll()));
    int problems = 0;
    for (const std::string &error : parsed.errors) {
        std::cerr << argv[1] << ": " << error << '\n';
        ++problems;
    }
    std::vector<std::string> lines;
    for (const CatalogueSource::Entry &entry : parsed.entries) {
        for (const std::string &problem : CatalogueSource::check(entry)) {
            std::cerr << argv[1] << ": line " << entry.lineNumber << ": " << problem << '\n';
            ++problems;
        }
        lines.push_back(CatalogueSource::toLine(entry));
    }
    if (problems > 0)
        return 1;
    try {
        CatalogueFile::write(argv[2], lines);
    } catch (const InOutError &error) {
        std::cerr << "lrx-build: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
