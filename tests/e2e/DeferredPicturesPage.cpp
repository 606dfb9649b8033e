// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredPicturesPage.h"

#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "PngPicture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QVariant>

namespace {

const char pageTemplate[] = R"(<!DOCTYPE html><html><head><title>%1</title></head><body>
<h1>%1</h1><img id="p0" src="/p0.png">
<div style="height:3000px">Aufmacher</div>
<img id="p1" loading="lazy" src="/p1.png">
<div style="height:3000px">Politik</div>
<img id="p2" class="lazy" data-src="/p2.png">
<img id="p3" class="lazy" data-original="/p3.png">
<img id="p4" class="lazy" data-lazy-src="/p4.png">
<img id="p5" class="lazy" data-srcset="/p5.png 1x">
<picture><source data-srcset="/p6.png" type="image/png"><img id="p6" class="lazy"></picture>
<div id="bg" class="lazy" data-bg="/p7.png" style="width:16px;height:16px"></div>
<script>
for (const element of document.querySelectorAll('img.lazy')) element.src = '/placeholder.png';
const observer = new IntersectionObserver(entries => entries.forEach(entry => {
    if (!entry.isIntersecting) return;
    const element = entry.target;
    const picture = element.parentElement.tagName === 'PICTURE' ? element.parentElement : null;
    if (picture) for (const source of picture.querySelectorAll('source[data-srcset]')) source.srcset = source.dataset.srcset;
    if (element.dataset.srcset) element.srcset = element.dataset.srcset;
    const src = element.dataset.src || element.dataset.original || element.dataset.lazySrc;
    if (src) element.src = src;
    if (element.dataset.bg) element.style.backgroundImage = 'url(' + element.dataset.bg + ')';
    observer.unobserve(element);
}));
document.querySelectorAll('.lazy').forEach(element => observer.observe(element));
</script></body></html>)";

} // namespace

QStringList serveDeferredPicturesPage(LocalHttpServer &server, const QString &path, const QString &title)
{
    server.setPage(path, QString::fromLatin1(pageTemplate).arg(title).toUtf8());
    QStringList pictures;
    for (int index = 0; index <= 7; ++index) {
        LocalHttpServer::Resource picture;
        picture.body = pngPicture(10 + index, 8, Qt::blue);
        picture.contentType = "image/png";
        const QString picturePath = QStringLiteral("/p%1.png").arg(index);
        server.setResource(picturePath, picture);
        pictures << picturePath;
    }
    LocalHttpServer::Resource placeholder;
    placeholder.body = pngPicture(1, 8, Qt::blue);
    placeholder.contentType = "image/png";
    server.setResource(QStringLiteral("/placeholder.png"), placeholder);
    return pictures;
}

DeferredPicturesSeen readDeferredPictures(QWidget *browserView)
{
    const QVariant answer = evaluateInPage(browserView,
        QStringLiteral("JSON.stringify({widths: Array.from(document.images).map(i => i.naturalWidth),"
                       " background: getComputedStyle(document.getElementById('bg')).backgroundImage})"));
    const QJsonObject object = QJsonDocument::fromJson(answer.toString().toUtf8()).object();
    DeferredPicturesSeen seen;
    seen.valid = !object.isEmpty();
    for (const QJsonValue &width : object.value(QStringLiteral("widths")).toArray())
        seen.widths << width.toInt();
    seen.background = object.value(QStringLiteral("background")).toString();
    static const QRegularExpression address(QStringLiteral(R"re(^url\("(.*)"\)$)re"));
    const QUrl url(address.match(seen.background).captured(1));
    if (url.isLocalFile())
        seen.backgroundFile = url.toLocalFile();
    return seen;
}

void PictureRequestCounter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const bool picture = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeImage;
    if (picture && !info.requestUrl().isLocalFile() && info.requestUrl().scheme() != QLatin1String("data"))
        webPictures << info.requestUrl().toString();
    rules_->interceptRequest(info);
}
