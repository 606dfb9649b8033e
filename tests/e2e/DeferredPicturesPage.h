// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tall front page that defers its pictures in every way the common loaders do, served for the tests of
// complete copies, and what to read from a copy of it.

#include <QString>
#include <QStringList>
#include <QWebEngineUrlRequestInterceptor>

class LocalHttpServer;
class QWidget;

// Serves the page at the path, its seven pictures (one at the top, the others deferred: loading="lazy",
// data-src, data-original, data-lazy-src, data-srcset, a <source> with data-srcset and a background in
// data-bg) and a placeholder. Its own loader puts the placeholder's web address into every deferred picture
// at once and the real one when the picture is seen. Returns the pictures' paths.
QStringList serveDeferredPicturesPage(LocalHttpServer &server, const QString &path, const QString &title);

// The natural widths of the page's pictures by id, and the address of its background as the page computes it
// with the local file it names (empty when it names none).
struct DeferredPicturesSeen {
    QList<int> widths;
    QString background;
    QString backgroundFile;
    bool valid = false;
};
DeferredPicturesSeen readDeferredPictures(QWidget *browserView);

// Counts the picture requests for web addresses that reach the profile, then applies the program's rules.
class PictureRequestCounter : public QWebEngineUrlRequestInterceptor {
public:
    explicit PictureRequestCounter(QWebEngineUrlRequestInterceptor *rules)
        : rules_(rules)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
    QStringList webPictures;

private:
    QWebEngineUrlRequestInterceptor *rules_;
};
