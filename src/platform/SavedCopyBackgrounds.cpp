// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedCopyBackgrounds.h"

#include <utility>
#include <vector>

namespace {

// The value of the attribute name="..." within the tag text, or an empty one.
QByteArray attributeValue(const QByteArray &tag, const QByteArray &name)
{
    const QByteArray start = ' ' + name + "=\"";
    const qsizetype at = tag.indexOf(start);
    if (at < 0)
        return {};
    const qsizetype from = at + start.size();
    const qsizetype end = tag.indexOf('"', from);
    return end < 0 ? QByteArray() : tag.mid(from, end - from);
}

// Whether an address standing at this position begins there: a quote or an opening bracket comes before, so
// that the tail of a longer address is no match.
bool startsAddress(const QByteArray &html, qsizetype at)
{
    if (at == 0)
        return false;
    const char before = html.at(at - 1);
    return before == '"' || before == '\'' || before == '(' || (at >= 6 && html.mid(at - 6, 6) == "&quot;");
}

// Whether the address standing at this position ends there: a quote or a closing bracket follows.
bool endsAddress(const QByteArray &html, qsizetype at)
{
    if (at >= html.size())
        return false;
    const char next = html.at(at);
    return next == '"' || next == '\'' || next == ')' || html.mid(at, 6) == "&quot;";
}

void replaceWholeAddress(QByteArray &html, const QByteArray &address, const QByteArray &file)
{
    for (qsizetype at = html.indexOf(address); at >= 0; at = html.indexOf(address, at)) {
        if (!startsAddress(html, at) || !endsAddress(html, at + address.size())) {
            at += address.size();
            continue;
        }
        html.replace(at, address.size(), file);
        at += file.size();
    }
}

} // namespace

QByteArray relinkedBackgrounds(const QByteArray &html)
{
    const QByteArray opening = QByteArray("<img ") + backgroundMarkerAttribute + "=\"";
    QByteArray text = html;
    std::vector<std::pair<QByteArray, QByteArray>> saved;
    for (qsizetype at = text.indexOf(opening); at >= 0; at = text.indexOf(opening, at)) {
        const qsizetype end = text.indexOf('>', at);
        if (end < 0)
            break;
        const QByteArray tag = text.mid(at, end + 1 - at);
        const QByteArray address = attributeValue(tag, backgroundMarkerAttribute);
        const QByteArray file = attributeValue(tag, "src");
        if (!address.isEmpty() && !file.isEmpty() && file != address)
            saved.emplace_back(address, file);
        text.remove(at, tag.size());
    }
    for (const auto &[address, file] : saved)
        replaceWholeAddress(text, address, file);
    return text;
}
