// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoginBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginBox::LoginBox(QWidget *parent, const LoginDialog &dialog)
    : QDialog(parent)
    , user_(new QLineEdit(this))
    , password_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("Anmeldung"));
    auto *text = new QLabel(dialog.text, this);
    text->setTextFormat(Qt::PlainText); // the site names the area; never markup
    text->setWordWrap(true);
    user_->setObjectName(QStringLiteral("LoginUser"));
    user_->setText(dialog.user);
    password_->setObjectName(QStringLiteral("LoginPassword"));
    password_->setEchoMode(QLineEdit::Password);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Benutzername:"), user_);
    fields->addRow(QStringLiteral("&Passwort:"), password_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Anmelden"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    // A proposed name needs only the password.
    (dialog.user.isEmpty() ? user_ : password_)->setFocus();
}

LoginCredentials LoginBox::credentials() const
{
    return { user_->text(), password_->text() };
}
