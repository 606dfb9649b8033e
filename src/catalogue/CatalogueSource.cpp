// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueSource.h"

#include "CatalogueRecord.h"
#include "platform/Ansi.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

std::string padded(const QString &field, std::size_t width)
{
    std::string bytes = Ansi::fromUnicode(field);
    bytes.resize(width, ' ');
    return bytes;
}

void checkWidth(const QString &field, std::size_t width, const char *name, std::vector<std::string> &problems)
{
    if (!Ansi::canEncode(field))
        problems.push_back(std::string(name) + " has characters outside Windows-1252");
    if (field.isEmpty())
        problems.push_back(std::string(name) + " is empty");
    if (static_cast<std::size_t>(field.size()) > width)
        problems.push_back(std::string(name) + " is longer than " + std::to_string(width));
}

} // namespace

namespace CatalogueSource {

ParseResult parse(const QString &text)
{
    ParseResult result;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 4) {
            result.errors.push_back("line " + std::to_string(i + 1) + ": expected 4 tab-separated fields");
            continue;
        }
        result.entries.push_back({ i + 1, fields[0], fields[1], fields[2], fields[3] });
    }
    return result;
}

std::vector<std::string> check(const Entry &entry)
{
    using namespace CatalogueRecord;
    std::vector<std::string> problems;
    checkWidth(entry.country, CountryWidth, "country", problems);
    checkWidth(entry.group, GroupWidth, "group", problems);
    checkWidth(entry.title, TitleWidth, "title", problems);
    checkWidth(entry.address, MaxUrlLength, "address", problems);
    static const QRegularExpression addressShape(
        QStringLiteral("^https?://[A-Za-z0-9.-]+\\.[A-Za-z]{2,}(:[0-9]+)?(/\\S*)?$"));
    if (!addressShape.match(entry.address).hasMatch())
        problems.emplace_back("address is not an http or https address with a host");
    return problems;
}

std::string toLine(const Entry &entry)
{
    using namespace CatalogueRecord;
    return padded(entry.country, CountryWidth) + padded(entry.group, GroupWidth) + padded(entry.title, TitleWidth)
        + Ansi::fromUnicode(entry.address);
}

} // namespace CatalogueSource
