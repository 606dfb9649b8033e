// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDownloadRules.h"

#include "platform/KeySyntax.h"
#include "platform/PathText.h"
#include "platform/ProgramFiles.h"

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20;
}

// Creates the directory unless it exists already.
void makeFolder(const std::filesystem::path &folder)
{
    std::error_code error;
    if (std::filesystem::is_directory(folder, error))
        return;
    if (!std::filesystem::create_directory(folder, error) || error)
        throw StoreFolderError(folder);
}

} // namespace

StoreFolderError::StoreFolderError(const std::filesystem::path &folder)
    : std::runtime_error("Fehler beim Erstellen von " + folder.string() + " !")
{
}

QString pageFolderName(const QString &pathText)
{
    QString name;
    name.reserve(pathText.size());
    for (const QChar c : pathText) {
        if (c == u'/')
            name += u'-';
        else if (c != u' ')
            name += c;
    }
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && isControl(name[first]))
        ++first;
    while (last > first && isControl(name[last - 1]))
        --last;
    return name.mid(first, last - first);
}

bool namesFolderInside(const QString &folderName)
{
    return !folderName.isEmpty() && folderName != u"." && folderName != u".." && !folderName.contains(QChar(0));
}

std::filesystem::path preparePageFolder(const std::filesystem::path &store, const QString &folderName)
{
    makeFolder(store);
    checkEnterable(store);

    const std::filesystem::path folder = store / pathOfText(folderName);
    if (!namesFolderInside(folderName))
        throw StoreFolderError(folder);
    makeFolder(folder);
    checkEnterable(folder);
    return folder / "";
}

QString pageDownloadKeys(const std::filesystem::path &pageFolder, const QDate &today, bool manual)
{
    const QString folder = quoteKeyText(displayText(pageFolder));
    if (manual)
        return QStringLiteral("{HOME}%1{END}").arg(folder);
    const QString date = quoteKeyText(today.toString(QStringLiteral("yyyyMMdd")));
    return QStringLiteral("{HOME}%1{END}%2{ENTER}").arg(folder, date);
}
