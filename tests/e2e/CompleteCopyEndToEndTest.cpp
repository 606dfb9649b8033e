// SPDX-License-Identifier: GPL-3.0-or-later
// A page that defers its pictures until they are seen, saved by the download command while the reader sees
// only its top: the copy holds every picture, the view never moved, and read offline the copy shows each
// picture from its own files without a single picture request for a web address.

#include "DeferredPicturesPage.h"
#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "ModalWatchdog.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"
#include "platform/qt/GermanTranslations.h"
#include "platform/qt/OfflineRequestInterceptor.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

namespace {

class CompleteCopyEndToEnd : public MainWindowEndToEnd {
protected:
    void SetUp() override
    {
        installGermanTranslations(*qApp);
        pictures_ = serveDeferredPicturesPage(server_, QStringLiteral("/front"), QStringLiteral("Fernblatt"));
        folder_.writeCatalogue(
            { catalogueLine("Testland", "Nord", "Fernblatt", server_.url("/front").toString().toStdString()) });
        fakes_.clock->date = QDate::currentDate();
        openMainWindow(platform());
        // Every picture request of the profile passes the counter first, then the program's own rules.
        pageOf(form_->WebBrowser1View)->profile()->setUrlRequestInterceptor(&counter_);
    }

    void waitForComplete(const QString &address)
    {
        ASSERT_TRUE(waitUntil([&] {
            return form_->Edit1->text() == address && form_->StatusBar1->currentMessage() == StatusComplete
                && form_->SpeedButton6->isEnabled();
        }));
    }

    LocalHttpServer server_;
    QStringList pictures_;
    OfflineRequestInterceptor localRules_;
    PictureRequestCounter counter_ { &localRules_ };
};

TEST_F(CompleteCopyEndToEnd, DownloadSavesDeferredPicturesAndTheCopyShowsThemOffline)
{
    QTreeWidgetItem *country = form_->TreeView1->topLevelItem(0);
    country->setExpanded(true);
    country->child(0)->setExpanded(true);
    form_->TreeView1->setCurrentItem(country->child(0)->child(0));
    form_->SpeedButton3->click();
    waitForComplete(server_.url("/front").toString());
    // The reader sees the top only: the page's own loader has fetched none of the deferred pictures.
    settle(500);
    for (const QString &deferred : pictures_.mid(2))
        ASSERT_EQ(server_.requestCount(deferred), 0) << deferred.toStdString();

    EXPECT_FALSE(runClosingLeftDialog([this] { form_->SpeedButton6->click(); }));

    EXPECT_EQ(evaluateInPage(form_->WebBrowser1View, QStringLiteral("window.scrollY")).toInt(), 0) << "the view moved";
    for (const QString &picture : pictures_)
        EXPECT_GE(server_.requestCount(picture), 1) << picture.toStdString();
    const std::filesystem::path copy = folder_.path() / "offline" / "Testland-Nord-Fernblatt"
        / QStringLiteral("Fernblatt%1.htm")
              .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")))
              .toStdString();
    ASSERT_TRUE(std::filesystem::is_regular_file(copy));

    form_->setFocus();
    fakes_.dialogs->openChoices = { QString::fromStdString(copy.string()) };
    counter_.webPictures.clear();
    form_->SpeedButton8->click();
    waitForComplete(QUrl::fromLocalFile(QString::fromStdString(copy.string())).toString());
    const int requestsBefore = server_.totalRequests();
    const DeferredPicturesSeen seen = readDeferredPictures(form_->WebBrowser1View);
    ASSERT_TRUE(seen.valid);
    EXPECT_EQ(seen.widths, (QList<int> { 10, 11, 12, 13, 14, 15, 16 }));
    // The background is a file of the copy, not the web address read as a local one.
    EXPECT_TRUE(QFileInfo(seen.backgroundFile).isFile()) << seen.background.toStdString();
    settle(500);
    EXPECT_TRUE(counter_.webPictures.isEmpty()) << counter_.webPictures.join(u' ').toStdString();
    EXPECT_EQ(server_.totalRequests(), requestsBefore);
}

// The counter is in the profile's way: it sees the picture requests of a page, so it can tell a failure.
// (A page read from a file has its requests for web addresses refused even before they reach it.)
TEST_F(CompleteCopyEndToEnd, TheCounterSeesThePictureRequestsOfAServedPage)
{
    form_->WebBrowser1().Navigate(server_.url("/front").toString());
    ASSERT_TRUE(waitUntil([&] { return counter_.webPictures.contains(server_.url("/p0.png").toString()); }));
}

} // namespace
