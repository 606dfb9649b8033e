// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontPageList.h"

#include "browsing/AddressRule.h"
#include "catalogue/BlankTrim.h"
#include "catalogue/CatalogueRecord.h"
#include "platform/Ansi.h"

#include <string_view>

namespace {

QString trimmed(std::string_view field)
{
    return trimBlanks(Ansi::toUnicode(field));
}

bool matches(std::string_view line, const std::vector<std::string> &nodeFields)
{
    const std::string_view fields[]
        = { CatalogueRecord::country(line), CatalogueRecord::group(line), CatalogueRecord::title(line) };
    if (nodeFields.empty() || nodeFields.size() > std::size(fields))
        return false;
    for (std::size_t level = 0; level < nodeFields.size(); ++level) {
        if (fields[level] != nodeFields[level])
            return false;
    }
    return true;
}

} // namespace

std::vector<FrontPage> frontPagesOf(const std::vector<std::string> &lines)
{
    std::vector<FrontPage> pages;
    for (const std::string &line : lines) {
        const QString address = trimmed(CatalogueRecord::url(line));
        if (!AddressRule::isWebAddress(address))
            continue;
        const QString title = trimmed(CatalogueRecord::title(line));
        const QString path = trimmed(CatalogueRecord::country(line)) + QStringLiteral(" / ")
            + trimmed(CatalogueRecord::group(line)) + QStringLiteral(" / ") + title;
        pages.push_back({ path, title, address });
    }
    return pages;
}

std::vector<FrontPage> frontPagesBelow(
    const std::vector<std::string> &lines, const std::vector<std::string> &nodeFields)
{
    std::vector<std::string> below;
    for (const std::string &line : lines) {
        if (matches(line, nodeFields))
            below.push_back(line);
    }
    return frontPagesOf(below);
}
