// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the end-to-end tests: serves the pages a test puts into it
// and counts what was asked for, so a test can also prove that nothing was requested.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <utility>

class QTcpSocket;

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Resource {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> extraHeaders;
        // The answer starts this late.
        int delayMs = 0;
        // With a hold, the body goes out at once, the connection then stays open this long, and the tail ends it.
        int holdMs = 0;
        QByteArray tail;
        // With a login ("user:password"), a request without it gets 401 and a Basic challenge for the realm.
        QByteArray basicLogin;
        QByteArray realm;
    };

    // Listens on a free port right away.
    LocalHttpServer();

    // Serves the resource at the path (query strings are ignored); other paths get 404.
    void setResource(const QString &path, const Resource &resource);
    void setPage(const QString &path, const QByteArray &html);

    quint16 port() const { return server_.serverPort(); }
    QUrl url(const QString &path) const;
    int requestCount(const QString &path) const { return requestCounts_.value(path); }
    int totalRequests() const { return requestedPaths_.size(); }
    // Every path asked for, in the order the requests came.
    QStringList requestedPaths() const { return requestedPaths_; }
    // Every request target as sent, query string included, in order.
    QStringList requestedTargets() const { return requestedTargets_; }
    // The user:password pairs the requests of a path carried, in order; empty for a request without one.
    QStringList loginsSent(const QString &path) const { return loginsSent_.value(path); }

private:
    void accept();
    void readRequest(QTcpSocket *socket, QByteArray &buffer);
    void answer(QTcpSocket *socket, const QString &path, const QByteArray &login);

    QTcpServer server_;
    QHash<QString, Resource> resources_;
    QHash<QString, int> requestCounts_;
    QStringList requestedPaths_;
    QStringList requestedTargets_;
    QHash<QString, QStringList> loginsSent_;
};
