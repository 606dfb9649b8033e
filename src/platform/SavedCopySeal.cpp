// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedCopySeal.h"

#include "SavedCopyBackgrounds.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray scriptRule = "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">";

// The position just after the tag that starts at from (its closing ">"), or -1.
qsizetype afterTag(const QByteArray &lower, qsizetype from)
{
    const qsizetype end = lower.indexOf('>', from);
    return end < 0 ? -1 : end + 1;
}

// Where the rule goes: it must stand in the head, before any script, and after a document type, which
// has to come first to keep the page's layout mode.
qsizetype rulePlace(const QByteArray &lower)
{
    for (qsizetype at = lower.indexOf("<head"); at >= 0; at = lower.indexOf("<head", at + 1)) {
        const char next = at + 5 < lower.size() ? lower.at(at + 5) : '>';
        if (next == '>' || next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '/')
            return afterTag(lower, at);
    }
    const qsizetype doctype = lower.indexOf("<!doctype");
    if (doctype >= 0)
        return afterTag(lower, doctype);
    return 0;
}

} // namespace

QByteArray sealedCopy(const QByteArray &html)
{
    if (html.contains(scriptRule))
        return html;
    const qsizetype place = rulePlace(html.toLower());
    QByteArray sealed = html;
    sealed.insert(place < 0 ? 0 : place, scriptRule);
    return sealed;
}

bool sealSavedCopy(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray html = in.readAll();
    in.close();
    const QByteArray sealed = sealedCopy(relinkedBackgrounds(html));
    if (sealed == html)
        return true;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(sealed);
    return out.commit();
}
