// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question at exit whether to hang up the online connection, with the box that stops it for good.

#include "platform/UserFiles.h"

#include <QDialog>

#include <filesystem>

class DialUp;
class HandlerGuard;
class QCheckBox;
class QLabel;
class QPushButton;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    // Runs a handler body so that an exception escaping it reaches the program's exception handler.

    TForm7(DialUp &dialUp, UserFiles userFiles, HandlerGuard &guard, QWidget *parent = nullptr);

    // Shows the question modally, centred on the given window, and returns once an answer closed it.
    void ShowModal(const QWidget *mainForm);

    void Button1Click();
    void Button2Click();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

public slots:
    // The window has no close button, and Escape does not close it either: only an answer does.
    void reject() override { }

protected:
    // Takes the keyboard at once, so that Alt+J and Alt+N answer also where no window manager activates it.
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    QPushButton *makeButton(
        const char *name, const QString &caption, const QString &spoken, const QString &hint, int left);
    void writeFlagAndClose();

    DialUp &dialUp_;
    UserFiles userFiles_;
    HandlerGuard &guard_;
};
