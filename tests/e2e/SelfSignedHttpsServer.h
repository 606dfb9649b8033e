// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An https server on 127.0.0.1 for the browser tests, with a certificate made for the test and signed by
// itself, so that no browser trusts it. It serves the files of its own folder (openssl's s_server).

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

class SelfSignedHttpsServer {
public:
    // Makes the certificate and starts listening; throws when openssl fails or does not listen in time.
    SelfSignedHttpsServer();
    ~SelfSignedHttpsServer();

    // Serves the text at the path below the root ("/seite.html").
    void setFile(const QString &path, const QByteArray &body);
    QUrl url(const QString &path) const;

private:
    QTemporaryDir folder_;
    QProcess server_;
    quint16 port_ = 0;
};
