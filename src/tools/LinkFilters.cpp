// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkFilters.h"

#include <array>

namespace LinkFilters {

bool isWebLink(const QString &target)
{
    return target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("HTTP"));
}

bool isMailEntry(const QString &target)
{
    return target.startsWith(QLatin1String("mailto")) || target.startsWith(QLatin1String("MAILTO"))
        || target.contains(u'@');
}

bool mayStartMailProgram(const QString &entry)
{
    const qsizetype colon = entry.indexOf(u':');
    if (colon < 0)
        return false;
    const QStringView scheme = QStringView(entry).left(colon);
    constexpr std::array<QLatin1StringView, 3> schemes { QLatin1StringView("mailto"), QLatin1StringView("http"),
        QLatin1StringView("https") };
    for (const QLatin1StringView allowed : schemes) {
        if (scheme.compare(allowed, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace LinkFilters
