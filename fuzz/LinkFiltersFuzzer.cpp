// SPDX-License-Identifier: GPL-3.0-or-later
// The link and address lists from any link targets: each list holds exactly the targets its filter takes,
// each text once, in case-blind alphabetical order with texts equal but for case side by side, and the
// same whatever order the page gave them in. An entry the address list may hand to the desktop opens
// nothing but mail or the web there.
//
// Input: a mode byte (bit 0: the rest is UTF-16, so lone surrogates occur; otherwise UTF-8), then the
// targets separated by line feeds.

#include "FuzzCheck.h"
#include "tools/LinkFilters.h"
#include "tools/ListEntries.h"

#include <QSet>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstdint>

namespace {

QStringList targetsOf(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const char *rest = reinterpret_cast<const char *>(data) + 1;
    const QString text = (data[0] & 1)
        ? QString(reinterpret_cast<const QChar *>(rest), static_cast<qsizetype>((size - 1) / 2))
        : QString::fromUtf8(rest, static_cast<qsizetype>(size - 1));
    return text.split(u'\n');
}

bool referenceWebLink(const QString &target)
{
    const QString head = target.left(4);
    return head == u"http" || head == u"HTTP";
}

bool referenceMailEntry(const QString &target)
{
    const QString head = target.left(6);
    return head == u"mailto" || head == u"MAILTO" || target.indexOf(u'@') >= 0;
}

// Deletes, from the second entry to the last, each entry equal to the one before it, one at a time.
QStringList withoutNeighbourDuplicates(QStringList entries)
{
    for (qsizetype i = 1; i < entries.size();) {
        if (entries[i] == entries[i - 1])
            entries.removeAt(i);
        else
            ++i;
    }
    return entries;
}

void checkList(const QStringList &targets, bool (*takes)(const QString &), bool (*reference)(const QString &))
{
    QSet<QString> expected;
    for (const QString &target : targets) {
        if (reference(target))
            expected.insert(target);
    }
    const QStringList entries = ListEntries::collect(targets, takes);
    fuzzCheck(QSet<QString>(entries.begin(), entries.end()) == expected, "the list holds what its filter takes");
    fuzzCheck(entries.size() == expected.size(), "each text stands once");
    for (qsizetype i = 1; i < entries.size(); ++i)
        fuzzCheck(entries[i - 1].compare(entries[i], Qt::CaseInsensitive) <= 0, "case-blind alphabetical order");
    // Texts equal but for case stand side by side: once a group is left, it never comes back.
    QSet<QString> groupsLeft;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        fuzzCheck(!groupsLeft.contains(entries[i].toCaseFolded()), "texts equal but for case side by side");
        if (entries[i].compare(entries[i - 1], Qt::CaseInsensitive) != 0)
            groupsLeft.insert(entries[i - 1].toCaseFolded());
    }
    QStringList reversed = targets;
    std::reverse(reversed.begin(), reversed.end());
    fuzzCheck(ListEntries::collect(reversed, takes) == entries, "the order of the page does not matter");
}

void checkNeighbourRemoval(QStringList targets)
{
    ListEntries::sortEntries(targets);
    const QStringList expected = withoutNeighbourDuplicates(targets);
    ListEntries::removeNeighbourDuplicates(targets);
    fuzzCheck(targets == expected, "neighbour duplicates go as when deleted one by one");
}

// What the desktop would be given: only mail or web addresses, or nothing it could open.
void checkHandedOn(const QStringList &targets)
{
    for (const QString &target : targets) {
        if (!LinkFilters::mayStartMailProgram(target))
            continue;
        const QUrl url(target, QUrl::TolerantMode);
        const QString scheme = url.scheme().toLower();
        fuzzCheck(!url.isValid() || scheme == u"mailto" || scheme == u"http" || scheme == u"https",
            "only mail and web addresses are handed on");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList targets = targetsOf(data, size);
    checkList(targets, LinkFilters::isWebLink, referenceWebLink);
    checkList(targets, LinkFilters::isMailEntry, referenceMailEntry);
    checkNeighbourRemoval(targets);
    checkHandedOn(targets);
    return 0;
}
