// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageScripts.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>

// The scripts are resources of the engine's objects; linked from a static library they must be registered by hand.
static void registerPageScripts()
{
    Q_INIT_RESOURCE(page_scripts);
}

namespace {

QHash<QString, QString> readPageScripts()
{
    registerPageScripts();
    QHash<QString, QString> scripts;
    QDirIterator files(QStringLiteral(":/lesarium/page-scripts"), { QStringLiteral("*.js") }, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The page script %s cannot be read", qUtf8Printable(file.fileName()));
        scripts.insert(QFileInfo(file).completeBaseName(), QString::fromUtf8(file.readAll()));
    }
    return scripts;
}

} // namespace

const QString &pageScript(QStringView name)
{
    static const QHash<QString, QString> scripts = readPageScripts();
    const auto found = scripts.constFind(name.toString());
    if (found == scripts.cend())
        qFatal("The page script %s.js is not built into the program", qUtf8Printable(name.toString()));
    return *found;
}

QString pageScriptCall(QStringView name, QStringView function, const QJsonArray &arguments)
{
    // A compact JSON array without its brackets is the list of arguments.
    const QString list = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)).chopped(1).mid(1);
    QString call = pageScript(name);
    call += u'\n';
    call += function;
    call += QStringLiteral("(%1);\n").arg(list);
    return call;
}
