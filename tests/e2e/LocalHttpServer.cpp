// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

// Length of a complete request (head plus body) at the start of the buffer, or 0 while it is incomplete.
qsizetype completeRequestLength(const QByteArray &buffer)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return 0;
    qsizetype bodyLength = 0;
    for (const QByteArray &line : buffer.left(headEnd).split('\n')) {
        const QByteArray header = line.trimmed().toLower();
        if (header.startsWith("content-length:"))
            bodyLength = header.mid(int(sizeof("content-length:")) - 1).trimmed().toLongLong();
    }
    const qsizetype length = headEnd + 4 + bodyLength;
    return buffer.size() >= length ? length : 0;
}

// The user:password of a Basic Authorization header in the request head; empty without one.
QByteArray basicLoginOf(const QByteArray &head)
{
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray header = line.trimmed();
        if (header.toLower().startsWith("authorization: basic "))
            return QByteArray::fromBase64(header.mid(int(sizeof("authorization: basic ")) - 1));
    }
    return {};
}

} // namespace

LocalHttpServer::LocalHttpServer()
{
    if (!server_.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("local HTTP server could not listen: " + server_.errorString().toStdString());
    connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

void LocalHttpServer::setResource(const QString &path, const Resource &resource)
{
    resources_.insert(path, resource);
}

void LocalHttpServer::setPage(const QString &path, const QByteArray &html)
{
    Resource resource;
    resource.body = html;
    setResource(path, resource);
}

QUrl LocalHttpServer::url(const QString &path) const
{
    return { QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path) };
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] { readRequest(socket, *buffer); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::readRequest(QTcpSocket *socket, QByteArray &buffer)
{
    buffer += socket->readAll();
    const qsizetype length = completeRequestLength(buffer);
    if (length == 0)
        return;
    // Request line: method, target, version. Each connection carries one request.
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    const QByteArray login = basicLoginOf(buffer.left(buffer.indexOf("\r\n\r\n")));
    buffer.clear();
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    const QString target = QString::fromLatin1(requestLine.value(1));
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    requestedPaths_ << path;
    requestedTargets_ << target;
    ++requestCounts_[path];
    loginsSent_[path] << QString::fromUtf8(login);
    const int delayMs = resources_.value(path).delayMs;
    if (delayMs > 0)
        QTimer::singleShot(delayMs, socket, [this, socket, path, login] { answer(socket, path, login); });
    else
        answer(socket, path, login);
}

void LocalHttpServer::answer(QTcpSocket *socket, const QString &path, const QByteArray &login)
{
    Resource resource;
    if (resources_.contains(path)) {
        resource = resources_.value(path);
        if (!resource.basicLogin.isEmpty() && login != resource.basicLogin) {
            resource.status = 401;
            resource.body = "<html><body><h1>Nur für Abonnenten</h1></body></html>";
            resource.extraHeaders = { { "WWW-Authenticate", "Basic realm=\"" + resource.realm + "\"" } };
        }
    } else {
        resource.status = 404;
        resource.contentType = "text/plain";
        resource.body = "not found";
    }
    const bool held = resource.holdMs > 0;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(resource.status) + ' ' + reasonPhrase(resource.status) + "\r\n"
        + "Content-Type: " + resource.contentType + "\r\nConnection: close\r\nCache-Control: no-store\r\n";
    if (!held)
        head += "Content-Length: " + QByteArray::number(resource.body.size()) + "\r\n";
    for (const auto &[name, value] : resource.extraHeaders)
        head += name + ": " + value + "\r\n";
    socket->write(head + "\r\n" + resource.body);
    if (!held) {
        socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(resource.holdMs, socket, [socket, tail = resource.tail] {
        socket->write(tail);
        socket->disconnectFromHost();
    });
}
