// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAsDialog.h"

#include "platform/SaveAsName.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>

SaveAsDialog::SaveAsDialog(QWidget *parent, const QString &directory, const QString &proposedName, Kind kind)
    : QFileDialog(parent, QStringLiteral("Speichern unter"), directory)
    , kind_(kind)
{
    setObjectName(QStringLiteral("SaveAsDialog"));
    setAccessibleName(QStringLiteral("Speichern unter"));
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Qt separates the patterns of one file type by blanks.
    setNameFilter(kind == Kind::Pdf ? QStringLiteral("PDF-Ausgabe (*.pdf)")
                                    : QStringLiteral("Webseite, komplett (*.htm *.html)"));
    selectFile(proposedName);
    // The file-name field takes the keyboard focus as soon as the dialog shows.
    nameField_ = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (nameField_) {
        nameField_->setFocus();
        // A completion list would open while a path is typed and take the field's Home and End keys.
        nameField_->setCompleter(nullptr);
    }
}

QString SaveAsDialog::ask(QWidget *parent, const QString &directory, const QString &proposedName, Kind kind)
{
    SaveAsDialog dialog(parent, directory, proposedName, kind);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog.selectedFiles().value(0);
    return chosen.isEmpty() ? chosen : dialog.withEnding(chosen);
}

QString SaveAsDialog::withEnding(const QString &fileName) const
{
    return kind_ == Kind::Pdf ? withPdfEnding(fileName) : withHtmlEnding(fileName);
}

void SaveAsDialog::accept()
{
    // The name field says what is saved. Qt's dialog would rather take a row still selected in its list: typing
    // a path selects the folders it passes, and while the field has no focus yet (a dialog not yet active)
    // nothing takes that selection back, so the page's own folder would be opened instead of the file saved.
    if (nameField_ && !nameField_->text().isEmpty()) {
        // The list and the detail view share one selection.
        auto *list = findChild<QAbstractItemView *>(QStringLiteral("listView"));
        if (list && list->selectionModel())
            list->selectionModel()->clearSelection();
    }
    const QString chosen = selectedFiles().value(0);
    // A folder typed into the field opens that folder; only a file name gets the ending. The field is
    // written directly: while it has the focus, selectFile() leaves it alone.
    if (nameField_ && !chosen.isEmpty() && !QFileInfo(chosen).isDir()) {
        const QString file = withEnding(chosen);
        if (file != chosen)
            nameField_->setText(file);
    }
    QFileDialog::accept();
}
