// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program's browser asks servers for, read in the requests as they arrive: German first, for
// the page and for what it loads, also for a page loaded unseen.

#include "EventWait.h"
#include "platform/HiddenPage.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QByteArray German = "de-DE,de;q=0.9,en;q=0.5";

// Answers every request with the same small page (with a picture and a script's request) and keeps the
// Accept-Language header of each path's last request.
class HeaderRecorder : public QObject {
public:
    HeaderRecorder()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
            }
        });
    }

    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }
    bool asked(const char *path) const { return languages_.contains(path); }
    QByteArray language(const char *path) const { return languages_.value(path); }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &head = heads_[socket];
        head += socket->readAll();
        if (!head.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> lines = head.split('\n');
        const QByteArray path = lines.value(0).split(' ').value(1);
        QByteArray language;
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("accept-language:"))
                language = line.mid(int(sizeof("accept-language:")) - 1).trimmed();
        }
        languages_.insert(path, language);
        heads_.remove(socket);
        const QByteArray body = path == "/seite" || path == "/unsichtbar"
            ? "<html><head><title>Sprache</title></head><body><h1>Sprache</h1><img src=\"/bild.png\">"
              "<script>fetch('/daten')</script></body></html>"
            : "{}";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                      "Content-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> heads_;
    QHash<QByteArray, QByteArray> languages_;
};

TEST(RequestLanguageEndToEnd, EveryRequestAsksForGermanFirst)
{
    HeaderRecorder server;
    QWidget window;
    WebEngineBrowser browser(&window);
    window.resize(800, 600);
    window.show();
    browser.Navigate(server.url("/seite"));
    ASSERT_TRUE(waitUntil([&] { return server.asked("/daten") && server.asked("/bild.png"); }));
    for (const char *path : { "/seite", "/bild.png", "/daten" }) {
        SCOPED_TRACE(path);
        EXPECT_EQ(server.language(path), German);
    }

    std::unique_ptr<HiddenPage> hidden = browser.createHiddenPage();
    ASSERT_TRUE(hidden);
    QTemporaryDir folder;
    hidden->save(
        server.url("/unsichtbar"), folder.path().toStdString(), {},
        [](const QString &) { return QStringLiteral("titelseite"); }, [](const HiddenPage::Result &) {});
    ASSERT_TRUE(waitUntil([&] { return server.asked("/unsichtbar"); }));
    EXPECT_EQ(server.language("/unsichtbar"), German);
    hidden->cancel();
}

} // namespace
