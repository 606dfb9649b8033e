// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's Save-As dialog: Qt's own file dialog (not the desktop's, so that keys queued for it reach
// its file-name field), in German, proposing a name in a folder, for web pages ("*.htm", "*.html") or for a
// PDF the browser shows ("*.pdf").

#include <QFileDialog>

class QLineEdit;

class SaveAsDialog : public QFileDialog {
    Q_OBJECT
public:
    enum class Kind { Page, Pdf };

    SaveAsDialog(QWidget *parent, const QString &directory, const QString &proposedName, Kind kind = Kind::Page);

    // Runs the dialog modally; returns the chosen file path, or an empty text when the user cancelled.
    static QString ask(QWidget *parent, const QString &directory, const QString &proposedName, Kind kind = Kind::Page);

protected:
    // A name without the kind's ending (".htm" or ".html"; ".pdf") gets it before the dialog checks for an
    // existing file.
    void accept() override;

private:
    QString withEnding(const QString &fileName) const;

    Kind kind_;
    QLineEdit *nameField_ = nullptr;
};
