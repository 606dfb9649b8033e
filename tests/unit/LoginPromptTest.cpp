// SPDX-License-Identifier: GPL-3.0-or-later
// The login rules as sequences of requests and answers: what each dialog says, and when none is shown.

#include "browsing/LoginPrompt.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const LoginRequest plainSite { QStringLiteral("http://zeitung.example"), QStringLiteral("Abo"), false, false };
const LoginRequest secureSite { QStringLiteral("https://zeitung.example"), QStringLiteral("Abo"), false, true };
const LoginRequest otherArea { QStringLiteral("http://zeitung.example"), QStringLiteral("Archiv"), false, false };
const LoginRequest proxy { QStringLiteral("proxy.example:3128"), QString(), true, false };

const QString Refused = QStringLiteral("Die Anmeldung wurde abgelehnt. Bitte Benutzername und Passwort prüfen.");
const QString Unencrypted = QStringLiteral(
    "Achtung: Die Verbindung ist nicht verschlüsselt. Benutzername und Passwort werden ungeschützt übertragen.");

struct Step {
    const LoginRequest *request;
    // What the user answers, or cancel; only asked when a dialog is expected.
    std::optional<LoginCredentials> answer;
    // The dialog's text, or nothing when no dialog may be shown.
    std::optional<QStringList> text;
    QString proposedUser;
    // A new page starts after this step.
    bool newPageAfter = false;
};

struct Case {
    const char *name;
    std::vector<Step> steps;
};

const LoginCredentials anna { QStringLiteral("anna"), QStringLiteral("geheim") };

TEST(LoginPrompt, AsksOncePerAttemptSaysWhenRefusedAndNeverAsksAgainAfterACancel)
{
    const QStringList site { QStringLiteral("Die Website http://zeitung.example verlangt eine Anmeldung."),
        QStringLiteral("Bereich: „Abo“"), Unencrypted };
    const Case cases[] = {
        { "a plain-http site is named with its area and marked unencrypted", { { &plainSite, anna, site, {} } } },
        { "an https site is not marked",
            { { &secureSite, anna,
                QStringList { QStringLiteral("Die Website https://zeitung.example verlangt eine Anmeldung."),
                    QStringLiteral("Bereich: „Abo“") },
                {} } } },
        { "a proxy is named as one; an empty area is left out",
            { { &proxy, anna,
                QStringList {
                    QStringLiteral("Der Proxy-Server proxy.example:3128 verlangt eine Anmeldung."), Unencrypted },
                {} } } },
        { "asked again in the same attempt: refused, the name proposed",
            { { &plainSite, anna, site, {} }, { &plainSite, anna, QStringList { Refused } + site, "anna" } } },
        { "another area of the same site is a first question",
            { { &plainSite, anna, site, {} },
                { &otherArea, std::nullopt,
                    QStringList { QStringLiteral("Die Website http://zeitung.example verlangt eine Anmeldung."),
                        QStringLiteral("Bereich: „Archiv“"), Unencrypted },
                    {} } } },
        { "after a cancel the same site and area get no further dialog",
            { { &plainSite, std::nullopt, site, {} }, { &plainSite, std::nullopt, std::nullopt, {} } } },
        { "a new page asks afresh after a cancel and after a refusal, proposing the name kept for the run",
            { { &plainSite, std::nullopt, site, {}, true }, { &plainSite, anna, site, {} },
                { &plainSite, anna, QStringList { Refused } + site, "anna", true },
                { &plainSite, anna, site, "anna" } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoginPrompt prompt;
        int number = 0;
        for (const Step &step : c.steps) {
            SCOPED_TRACE(++number);
            const std::optional<LoginDialog> dialog = prompt.question(*step.request);
            ASSERT_EQ(dialog.has_value(), step.text.has_value());
            if (dialog) {
                EXPECT_EQ(dialog->text, step.text->join(u'\n')) << dialog->text.toStdString();
                EXPECT_EQ(dialog->user, step.proposedUser);
                prompt.answered(*step.request, step.answer);
            }
            if (step.newPageAfter)
                prompt.newAttempt();
        }
    }
}

} // namespace
