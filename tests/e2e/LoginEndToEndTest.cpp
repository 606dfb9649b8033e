// SPDX-License-Identifier: GPL-3.0-or-later
// Logins with the real browser and the real main window against a served Basic-auth page: the server
// counts every attempt and the login it carried, so a blind retry with empty or old credentials shows.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString Cancelled = QStringLiteral("Seite konnte nicht geladen werden: Die Anmeldung wurde abgebrochen; ohne "
                                         "Benutzername und Passwort zeigt die Website die Seite nicht.");
const QString Refused = QStringLiteral("Die Anmeldung wurde abgelehnt. Bitte Benutzername und Passwort prüfen.");

class LoginEndToEnd : public MainWindowEndToEnd {
protected:
    void SetUp() override { openMainWindow(platform()); }

    // A page behind the login anna:geheim. The browser keeps a login for its site for the run, so a row that
    // must be asked afresh takes a new server, which is a new site.
    void protect(const QString &path)
    {
        LocalHttpServer::Resource page;
        page.body = "<html><body><h1>Abo-Inhalt</h1></body></html>";
        page.basicLogin = "anna:geheim";
        page.realm = "Abo";
        server_->setResource(path, page);
    }

    // Shows the page and waits until it is complete and the server has had no request for a while.
    QString show(const QString &path)
    {
        form_->Edit1->setText(server_->url(path).toString());
        form_->SpeedButton3->click();
        waitUntil(
            [&] { return form_->navigation().history.HistoryCount > 0 && form_->WebBrowser1().ReadyState() == 4; });
        int seen = -1;
        while (seen != server_->totalRequests()) {
            seen = server_->totalRequests();
            settle(1500);
        }
        return form_->StatusBar1->currentMessage();
    }

    std::unique_ptr<LocalHttpServer> server_ = std::make_unique<LocalHttpServer>();
};

const LoginCredentials anna { QStringLiteral("anna"), QStringLiteral("geheim") };
const LoginCredentials wrong { QStringLiteral("anna"), QStringLiteral("falsch") };

TEST_F(LoginEndToEnd, AsksOncePerAttemptNeverRetriesBlindAndSaysWhyAPageIsNotShown)
{
    struct Row {
        const char *name;
        QList<std::optional<LoginCredentials>> answers;
        // The logins the server received, in order ("" for none).
        QStringList sent;
        // The dialogs' first lines, in order; "asks" stands for the line naming the site.
        QStringList firstLines;
        QString status;
        bool shown;
    };
    const QString asks = QStringLiteral("asks");
    const Row rows[] = {
        { "the right login at once", { anna }, { "", "anna:geheim" }, { asks }, StatusComplete, true },
        { "refused once, then right", { wrong, anna }, { "", "anna:falsch", "anna:geheim" }, { asks, Refused },
            StatusComplete, true },
        { "cancelled", { std::nullopt }, { "" }, { asks }, Cancelled, false },
        { "refused, then cancelled", { wrong, std::nullopt }, { "", "anna:falsch" }, { asks, Refused }, Cancelled,
            false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        server_ = std::make_unique<LocalHttpServer>();
        const QString site
            = QStringLiteral("Die Website http://127.0.0.1:%1 verlangt eine Anmeldung.").arg(server_->port());
        const QString path = QStringLiteral("/abo");
        protect(path);
        fakes_.dialogs->loginDialogs.clear();
        fakes_.dialogs->loginAnswers = row.answers;

        EXPECT_EQ(show(path), row.status);
        EXPECT_EQ(server_->loginsSent(path), row.sent);
        QStringList firstLines;
        for (const LoginDialog &dialog : fakes_.dialogs->loginDialogs)
            firstLines << dialog.text.section(u'\n', 0, 0).replace(site, asks);
        EXPECT_EQ(firstLines, row.firstLines);
        EXPECT_EQ(pageText(form_->WebBrowser1View).contains(QStringLiteral("Abo-Inhalt")), row.shown);
        EXPECT_TRUE(fakes_.dialogs->loginAnswers.isEmpty()) << "every scripted answer was asked for";
    }
}

TEST_F(LoginEndToEnd, ALoginGivenOnceServesTheRestOfTheRunWithoutAskingAgain)
{
    protect("/abo");
    LocalHttpServer::Resource second;
    second.body = "<html><body><h1>Abo-Inhalt 2</h1></body></html>";
    second.basicLogin = "anna:geheim";
    second.realm = "Abo";
    server_->setResource("/abo/zwei", second);
    fakes_.dialogs->loginAnswers = { anna };

    ASSERT_EQ(show("/abo"), StatusComplete);
    EXPECT_EQ(show("/abo/zwei"), StatusComplete);
    EXPECT_EQ(fakes_.dialogs->loginDialogs.size(), 1);
    EXPECT_TRUE(pageText(form_->WebBrowser1View).contains(QStringLiteral("Abo-Inhalt 2")));
}

} // namespace
