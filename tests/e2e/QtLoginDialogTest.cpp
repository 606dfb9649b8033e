// SPDX-License-Identifier: GPL-3.0-or-later
// The real login dialog: German texts, the site's words as plain text, the password hidden, typed answers
// given back, cancel giving nothing, and no dialog after a quit request.

#include "EventWait.h"
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct SeenDialog {
    QString title;
    QString text;
    QStringList buttons;
    QString proposedUser;
    QLineEdit::EchoMode passwordEcho = QLineEdit::Normal;
    QString focus;
};

// Reads the next login dialog, fills both fields and presses a button by its text.
void answerNextLogin(SeenDialog &seen, const QString &user, const QString &password, const QString &button)
{
    QTimer::singleShot(50, qApp, [&seen, user, password, button] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            answerNextLogin(seen, user, password, button);
            return;
        }
        auto *userField = dialog->findChild<QLineEdit *>("LoginUser");
        auto *passwordField = dialog->findChild<QLineEdit *>("LoginPassword");
        seen.title = dialog->windowTitle();
        seen.text = dialog->findChild<QLabel *>()->text();
        seen.proposedUser = userField->text();
        seen.passwordEcho = passwordField->echoMode();
        seen.focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        userField->setText(user);
        passwordField->setText(password);
        for (QAbstractButton *candidate : dialog->findChild<QDialogButtonBox *>()->buttons()) {
            seen.buttons << candidate->text();
            if (candidate->text() == button)
                candidate->click();
        }
    });
}

TEST(QtLoginDialog, AsksInGermanHidesThePasswordAndGivesBackWhatWasTyped)
{
    auto quit = std::make_shared<QuitRequest>();
    QtDialogs dialogs(quit);
    QWidget owner;
    owner.show();
    const LoginDialog dialog { QStringLiteral("Die Website http://zeitung.example verlangt eine Anmeldung.\n"
                                              "Bereich: „<b>Abo</b>“"),
        QString() };

    SeenDialog seen;
    answerNextLogin(seen, QStringLiteral("anna"), QStringLiteral("geheim ä"), QStringLiteral("Anmelden"));
    const std::optional<LoginCredentials> answer = dialogs.askLogin(&owner, dialog);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->user, QStringLiteral("anna"));
    EXPECT_EQ(answer->password, QStringLiteral("geheim ä"));
    EXPECT_EQ(seen.title, QStringLiteral("Anmeldung"));
    EXPECT_EQ(seen.text, dialog.text);
    EXPECT_EQ(seen.buttons, QStringList({ "Anmelden", "Abbrechen" }));
    EXPECT_EQ(seen.passwordEcho, QLineEdit::Password);
    EXPECT_EQ(seen.focus, QStringLiteral("LoginUser"));

    SeenDialog proposed;
    answerNextLogin(proposed, QStringLiteral("anna"), QStringLiteral("x"), QStringLiteral("Abbrechen"));
    EXPECT_FALSE(dialogs.askLogin(&owner, { dialog.text, QStringLiteral("anna") }).has_value());
    EXPECT_EQ(proposed.proposedUser, QStringLiteral("anna"));
    EXPECT_EQ(proposed.focus, QStringLiteral("LoginPassword"));

    quit->request();
    EXPECT_FALSE(dialogs.askLogin(&owner, dialog).has_value());
}

} // namespace
