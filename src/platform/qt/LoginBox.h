// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The login dialog: who asks and why, a user name and a hidden password, "Anmelden" and "Abbrechen".

#include "platform/Login.h"

#include <QDialog>

class QLineEdit;

class LoginBox : public QDialog {
    Q_OBJECT
public:
    LoginBox(QWidget *parent, const LoginDialog &dialog);
    LoginCredentials credentials() const;

private:
    QLineEdit *user_;
    QLineEdit *password_;
};
