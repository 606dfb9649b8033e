// SPDX-License-Identifier: GPL-3.0-or-later
#include "Handbook.h"

#include <QFile>
#include <QRegularExpression>

QString Handbook::html() const
{
    QString document = QStringLiteral("<html><body>");
    for (const HandbookChapter &chapter : chapters)
        document += QStringLiteral("<a name=\"%1\"></a>\n%2\n<hr>\n").arg(chapter.anchor, chapter.html);
    return document + QStringLiteral("</body></html>");
}

HandbookChapter chapterFromResource(const QString &anchor, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { anchor, path, QStringLiteral("<p>Dieses Kapitel fehlt.</p>") };
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression heading(QStringLiteral("<h1[^>]*>(.*?)</h1>"));
    const QRegularExpressionMatch match = heading.match(html);
    QString title = match.hasMatch() ? match.captured(1) : anchor;
    title.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return { anchor, title.replace(QStringLiteral("&ndash;"), QStringLiteral("–")), html };
}
