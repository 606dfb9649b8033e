// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelfSignedHttpsServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <stdexcept>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free port for the https server");
    return probe.serverPort();
}

bool listening(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

SelfSignedHttpsServer::SelfSignedHttpsServer()
{
    const QString key = folder_.filePath(QStringLiteral("key.pem"));
    const QString certificate = folder_.filePath(QStringLiteral("cert.pem"));
    const int made = QProcess::execute(QStringLiteral("openssl"),
        { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
            QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
            QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
            QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate });
    if (made != 0)
        throw std::runtime_error("openssl made no certificate");
    port_ = freePort();
    server_.setWorkingDirectory(folder_.path());
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.start(QStringLiteral("openssl"),
        { QStringLiteral("s_server"), QStringLiteral("-quiet"), QStringLiteral("-key"), key, QStringLiteral("-cert"),
            certificate, QStringLiteral("-accept"), QStringLiteral("127.0.0.1:%1").arg(port_),
            QStringLiteral("-WWW") });
    QDeadlineTimer deadline(10000);
    while (!listening(port_)) {
        if (deadline.hasExpired() || server_.state() == QProcess::NotRunning)
            throw std::runtime_error("the https server did not start");
        QThread::msleep(50);
    }
}

SelfSignedHttpsServer::~SelfSignedHttpsServer()
{
    server_.kill();
    server_.waitForFinished(5000);
}

void SelfSignedHttpsServer::setFile(const QString &path, const QByteArray &body)
{
    QFile file(folder_.path() + path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
        throw std::runtime_error("https server file not written");
}

QUrl SelfSignedHttpsServer::url(const QString &path) const
{
    return { QStringLiteral("https://127.0.0.1:%1%2").arg(port_).arg(path) };
}
