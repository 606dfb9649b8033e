// SPDX-License-Identifier: GPL-3.0-or-later
// Pages that cannot be loaded, with the real browser: the status line says in German that the page could not
// be loaded and why, never that it is complete; a page the server sends with an error code is shown and the
// code named. An untrusted certificate is never accepted, also not on a second try.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "ProgramWindowsEndToEnd.h"
#include "SelfSignedHttpsServer.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "fakes/StatusTexts.h"

#include <QLineEdit>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

namespace {

const QString NotLoaded = QStringLiteral("Seite konnte nicht geladen werden: ");
const QByteArray SecretPage = "<html><body><h1>Vertraulicher Inhalt</h1></body></html>";

// An address on 127.0.0.1 where nothing listens.
QString closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
}

class LoadFailuresEndToEnd : public ProgramWindowsEndToEnd {
protected:
    void SetUp() override
    {
        LocalHttpServer::Resource circle;
        circle.status = 302;
        circle.extraHeaders = { { "Location", "/kreis" } };
        circle.body = "weiter";
        server_.setResource(QStringLiteral("/kreis"), circle);
        LocalHttpServer::Resource broken;
        broken.status = 500;
        broken.body = "<html><body><h1>Wartungsarbeiten</h1></body></html>";
        server_.setResource(QStringLiteral("/kaputt"), broken);
        LocalHttpServer::Resource missing;
        missing.status = 404;
        missing.body = "<html><body><h1>Diesen Artikel gibt es nicht mehr</h1></body></html>";
        server_.setResource(QStringLiteral("/fehlt"), missing);
        https_.setFile(QStringLiteral("/geheim.html"), SecretPage);

        openWindows(platform());
    }

    QString status() const { return form().StatusBar1->currentMessage(); }

    // Shows the address as the reader does and waits until the status line no longer searches.
    void show(const QString &address)
    {
        form().StatusBar1->clearMessage();
        form().Edit1->setText(address);
        form().SpeedButton3->click();
        ASSERT_TRUE(waitUntil([&] {
            return !status().isEmpty() && status() != StatusSearching
                && !status().startsWith(QStringLiteral("Gefunden"));
        }));
    }

    LocalHttpServer server_;
    SelfSignedHttpsServer https_;
};

TEST_F(LoadFailuresEndToEnd, StatusLineSaysWhyAPageWasNotLoadedAndNamesTheServersErrorCode)
{
    const struct {
        const char *name;
        QString address;
        QString status;
        QString shownText;
    } cases[] = {
        { "no such host", QStringLiteral("http://keine-zeitung.invalid/"),
            NotLoaded + QStringLiteral("Der Server dieser Adresse wurde nicht gefunden."), {} },
        { "refused", closedPort(), NotLoaded + QStringLiteral("Der Server hat die Verbindung abgelehnt."), {} },
        { "too many redirects", server_.url(QStringLiteral("/kreis")).toString(),
            NotLoaded + QStringLiteral("Die Seite leitet immer wieder weiter."), {} },
        { "untrusted certificate", https_.url(QStringLiteral("/geheim.html")).toString(),
            NotLoaded
                + QStringLiteral("Das Sicherheitszertifikat der Seite ist nicht vertrauenswürdig; zu Ihrem Schutz "
                                 "wurde die Verbindung nicht aufgebaut."),
            {} },
        { "404", server_.url(QStringLiteral("/fehlt")).toString(),
            QStringLiteral("Seite geladen, der Server meldet aber Fehler 404 (Seite nicht gefunden)."),
            QStringLiteral("Diesen Artikel gibt es nicht mehr") },
        { "500", server_.url(QStringLiteral("/kaputt")).toString(),
            QStringLiteral("Seite geladen, der Server meldet aber Fehler 500 (interner Fehler des Servers)."),
            QStringLiteral("Wartungsarbeiten") },
    };
    // A page that loads says so between the failures, so that no status line is left over from the case before.
    server_.setPage(QStringLiteral("/gut"), "<html><body><h1>Gut</h1></body></html>");
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        show(server_.url(QStringLiteral("/gut")).toString());
        ASSERT_EQ(status(), StatusComplete);
        show(row.address);
        EXPECT_EQ(status(), row.status);
        if (!row.shownText.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] { return pageText(form().WebBrowser1View).contains(row.shownText); }));
        }
        // The page tools are those of any completed page.
        EXPECT_TRUE(form().SpeedButton11->isEnabled());
    }
}

// A failure counts in the page history as any completed page: reached by a link, it offers Back, and Back
// returns to the page before. (A failure shown with the show button starts a new history, as every page shown
// with it does, so Back is not offered there.)
TEST_F(LoadFailuresEndToEnd, AFailedPageReachedByALinkOffersBackLikeAnyPage)
{
    server_.setPage(QStringLiteral("/gut"), "<html><body><h1>Gut</h1></body></html>");
    show(server_.url(QStringLiteral("/gut")).toString());
    ASSERT_EQ(status(), StatusComplete);
    EXPECT_FALSE(form().SpeedButton1->isEnabled());

    form().StatusBar1->clearMessage();
    pageOf(form().WebBrowser1View)->runJavaScript(QStringLiteral("location.href = '%1'").arg(closedPort()));
    const QString refused = NotLoaded + QStringLiteral("Der Server hat die Verbindung abgelehnt.");
    ASSERT_TRUE(waitUntil([&] { return status() == refused; }));
    EXPECT_TRUE(form().SpeedButton1->isEnabled());
    EXPECT_TRUE(form().Zurck1Seite1->isEnabled());

    form().StatusBar1->clearMessage();
    form().SpeedButton1->click();
    ASSERT_TRUE(waitUntil([&] { return status() == StatusComplete; }));
    EXPECT_TRUE(waitUntil([&] { return pageText(form().WebBrowser1View).contains(QStringLiteral("Gut")); }));
}

// The test's https server does serve the page to a browser that takes its certificate; the program's browser
// never takes it, also not when the reader reloads.
TEST_F(LoadFailuresEndToEnd, UntrustedCertificateIsNeverAcceptedAndOffersNoWayPast)
{
    QWebEngineProfile trusting;
    QWebEnginePage careless(&trusting);
    QObject::connect(&careless, &QWebEnginePage::certificateError, &careless,
        [](QWebEngineCertificateError error) { error.acceptCertificate(); });
    bool loaded = false;
    QObject::connect(&careless, &QWebEnginePage::loadFinished, &careless, [&](bool ok) { loaded = ok; });
    careless.load(https_.url(QStringLiteral("/geheim.html")));
    ASSERT_TRUE(waitUntil([&] { return loaded; }));
    QString text;
    careless.toPlainText([&](const QString &plain) { text = plain; });
    ASSERT_TRUE(waitUntil([&] { return !text.isEmpty(); }));
    ASSERT_TRUE(text.contains(QStringLiteral("Vertraulicher Inhalt")));

    const QString certificate = NotLoaded
        + QStringLiteral("Das Sicherheitszertifikat der Seite ist nicht vertrauenswürdig; zu Ihrem Schutz wurde die "
                         "Verbindung nicht aufgebaut.");
    show(https_.url(QStringLiteral("/geheim.html")).toString());
    EXPECT_EQ(status(), certificate);
    form().StatusBar1->clearMessage();
    form().SpeedButton2->click();
    ASSERT_TRUE(waitUntil([&] { return status() == certificate; }));
    settle(300);
    EXPECT_FALSE(pageText(form().WebBrowser1View).contains(QStringLiteral("Vertraulicher Inhalt")));
}

} // namespace
