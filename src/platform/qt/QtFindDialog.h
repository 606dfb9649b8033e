// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The find dialog over a modeless QDialog: a text of up to 255 characters, "Weitersuchen" and "Abbrechen".

#include "platform/FindDialog.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class QtFindDialog : public QDialog, public FindDialog {
    Q_OBJECT
public:
    explicit QtFindDialog(QWidget *parent);

    void Execute() override;
    void CloseDialog() override;
    bool isOpen() const override;
    QString FindText() const override;

private:
    QLineEdit *text_;
    QPushButton *findButton_;
};
