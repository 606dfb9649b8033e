// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAsName.h"

namespace {

constexpr qsizetype maxNameLength = 100;
constexpr qsizetype maxNameBytes = 200;

bool fitsFileName(QChar c)
{
    return c.unicode() >= 0x20 && !QStringLiteral("\\/:*?\"<>|").contains(c);
}

bool isEndJunk(QChar c)
{
    return c == u' ' || c == u'.';
}

// Cuts the name to the character and byte limits, dropping a half surrogate pair at the cut.
void cutToLimits(QString &name)
{
    name.truncate(maxNameLength);
    while (name.toUtf8().size() > maxNameBytes)
        name.chop(1);
    if (!name.isEmpty() && name.back().isHighSurrogate())
        name.chop(1);
}

} // namespace

QString proposedSaveName(const QString &title)
{
    QString name;
    for (const QChar c : title)
        name += fitsFileName(c) ? c : u'_';
    cutToLimits(name);
    while (!name.isEmpty() && isEndJunk(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && isEndJunk(name.back()))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Seite") : name;
}

QString withHtmlEnding(const QString &fileName)
{
    if (fileName.endsWith(u".htm", Qt::CaseInsensitive) || fileName.endsWith(u".html", Qt::CaseInsensitive))
        return fileName;
    return fileName + QStringLiteral(".htm");
}

QString proposedPdfName(const QString &title, const QUrl &address)
{
    const bool addressTitle = title.isEmpty() || address.toString(QUrl::FullyEncoded).endsWith(title)
        || address.toString(QUrl::FullyDecoded).endsWith(title);
    QString name = addressTitle ? address.fileName(QUrl::FullyDecoded) : title;
    if (name.endsWith(u".pdf", Qt::CaseInsensitive))
        name.chop(4);
    return proposedSaveName(name);
}

QString withPdfEnding(const QString &fileName)
{
    if (fileName.endsWith(u".pdf", Qt::CaseInsensitive))
        return fileName;
    return fileName + QStringLiteral(".pdf");
}
