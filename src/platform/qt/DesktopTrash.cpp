// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopTrash.h"

#include "platform/PathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <system_error>

namespace fs = std::filesystem;

namespace {

QString notMoved(const QString &path, const QString &cause)
{
    return QStringLiteral("Nicht in den Papierkorb verschoben: %1 (%2)").arg(path, cause);
}

// Where Qt finds no trash it can use for the user's data folder, it takes the working directory for one and
// moves the item into its "files" folder, its note into "info". What it made there is taken back.
class OutsideTrash {
public:
    OutsideTrash()
        : here_(fs::current_path(error_))
        , hadFiles_(fs::exists(here_ / "files", error_))
        , hadInfo_(fs::exists(here_ / "info", error_))
    {
    }

    // Moves the item back from where Qt put it (a path relative to the working directory) and removes the note
    // and the folders Qt made for them.
    void undo(const QString &moved, const fs::path &original)
    {
        const QFileInfo item(QDir(displayText(here_)), moved);
        fs::rename(pathOfText(item.absoluteFilePath()), original, error_);
        fs::remove(here_ / "info" / pathOfText(item.fileName() + QStringLiteral(".trashinfo")), error_);
        removeMadeFolders();
    }

    // The folders Qt made there and left empty, also when the move itself then failed (the working directory on
    // another file system); a folder that holds anything stays.
    void removeMadeFolders()
    {
        if (!hadFiles_)
            fs::remove(here_ / "files", error_);
        if (!hadInfo_)
            fs::remove(here_ / "info", error_);
    }

private:
    std::error_code error_;
    fs::path here_;
    bool hadFiles_;
    bool hadInfo_;
};

} // namespace

std::optional<QString> DesktopTrash::moveToTrash(const fs::path &path)
{
    const QString text = displayText(path);
    if (!displaysExactly(path))
        return notMoved(text, QStringLiteral("der Name ist kein gültiges UTF-8"));
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error)))
        return notMoved(text, QStringLiteral("nicht vorhanden"));
    // A user's data folder that is not there yet is made, as the trash's rules allow.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty())
        QDir().mkpath(dataHome);
    // Something other than a folder where the data folder's trash belongs: no trash to be found.
    const fs::path dataTrash = pathOfText(dataHome) / "Trash";
    if (!dataHome.isEmpty() && fs::exists(fs::symlink_status(dataTrash, error)) && !fs::is_directory(dataTrash, error))
        return notMoved(text, QStringLiteral("kein Papierkorb zu finden"));
    OutsideTrash outside;
    QString inTrash;
    if (!QFile::moveToTrash(text, &inTrash)) {
        outside.removeMadeFolders();
        return notMoved(text, QStringLiteral("der Papierkorb nimmt es nicht an"));
    }
    if (QFileInfo(inTrash).isRelative()) {
        outside.undo(inTrash, path);
        return notMoved(text, QStringLiteral("kein Papierkorb zu finden"));
    }
    return std::nullopt;
}
