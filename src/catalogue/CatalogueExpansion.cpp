// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueExpansion.h"

#include "CatalogueRecord.h"

namespace CatalogueExpansion {

Build topLevel(const std::vector<std::string> &lines)
{
    Build build;
    std::string_view previousKey;
    for (const std::string &line : lines) {
        const std::string_view key = CatalogueRecord::countryKey(line);
        if (key != previousKey)
            build.nodes.push_back({ key, Country });
        previousKey = key;
    }
    return build;
}

Build expand(const std::vector<std::string> &lines, std::string_view nodeText)
{
    Build build;
    std::string_view previousKey;
    for (const std::string &line : lines) {
        if (CatalogueRecord::country(line) == nodeText) {
            const std::string_view key = CatalogueRecord::countryGroupKey(line);
            if (key != previousKey)
                build.nodes.push_back({ CatalogueRecord::group(line), Group });
            previousKey = key;
        }
        if (CatalogueRecord::group(line) == nodeText)
            build.nodes.push_back({ CatalogueRecord::title(line), Title });
        if (CatalogueRecord::title(line) == nodeText)
            build.addresses.push_back(CatalogueRecord::url(line));
    }
    return build;
}

} // namespace CatalogueExpansion
