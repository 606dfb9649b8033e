// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the front pages of a selection with the real browser against served papers: deferred pictures
// saved and shown offline with no request leaving, a missing paper, a silent server, a page that trickles
// in, a very large picture, the main window used meanwhile, the same paper saved twice in a day, and
// "Abbrechen" leaving no half copy, and every page released at the end; a day's copy sharing the files of the
// copy before, and the rule of the last days moving older copies to the trash. The limits are short here; their
// effect is the same at full length.

#include "DeferredPicturesPage.h"
#include "EventWait.h"
#include "FolderNames.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "fakes/CatalogueLines.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/FileText.h"
#include "fakes/ReadOnlyFolder.h"
#include "fakes/StatusTexts.h"
#include "fakes/TreePath.h"
#include "platform/CopySharing.h"
#include "platform/qt/GermanTranslations.h"
#include "platform/qt/OfflineRequestInterceptor.h"
#include "roles/Session.h"
#include "tools/ArchiveKeepRule.h"
#include "tools/widgets/FrontPagesProgress.h"
#include "tools/widgets/FrontPagesSave.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Short limits, yet long enough for an engine starting on a busy machine: an answer within 10 s, the page
// within 20 s.
const HiddenPage::Limits TestLimits { 10000, 20000, 3000 };

// Every path below the folder, in order.
std::vector<std::filesystem::path> pathsUnder(const std::filesystem::path &folder)
{
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        paths.push_back(it->path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

class FrontPagesEndToEnd : public MainWindowEndToEnd {
protected:
    void SetUp() override
    {
        installGermanTranslations(*qApp);
        pictures_ = serveDeferredPicturesPage(server_, QStringLiteral("/fern"), QStringLiteral("Fernblatt"));
        LocalHttpServer::Resource missing;
        missing.body = "<html><body>Nicht hier</body></html>";
        missing.status = 404;
        server_.setResource("/fehl", missing);
        LocalHttpServer::Resource silent;
        silent.delayMs = 120000;
        server_.setResource("/stumm", silent);
        LocalHttpServer::Resource trickle;
        trickle.body = "<html><head><title>Tropfblatt</title></head><body>Anfang";
        trickle.holdMs = 120000;
        trickle.tail = "Ende</body></html>";
        server_.setResource("/tropf", trickle);
        server_.setPage(
            "/gross", "<html><head><title>Grossblatt</title></head><body><img src='/gross.png'></body></html>");
        LocalHttpServer::Resource huge;
        huge.contentType = "image/png";
        huge.body = QByteArray(50 * 1024 * 1024, 'x');
        huge.body.replace(0, 8, "\x89PNG\r\n\x1a\n");
        server_.setResource("/gross.png", huge);
        server_.setPage("/anzeige", "<html><head><title>Anzeigeblatt</title></head><body>Gelesen</body></html>");
        folder_.writeCatalogue({
            catalogueLine("Land", "Nord", "Fernblatt", url("/fern")),
            catalogueLine("Land", "Nord", "Fehlblatt", url("/fehl")),
            catalogueLine("Land", "Nord", "Stummblatt", url("/stumm")),
            catalogueLine("Land", "Nord", "Tropfblatt", url("/tropf")),
            catalogueLine("Land", "Nord", "Grossblatt", url("/gross")),
            catalogueLine("Ufer", "West", "Anzeigeblatt", url("/anzeige")),
        });
        fakes_.clock->date = QDate::currentDate();
        // The settings are the test's own, so that a rule set in one test holds in no other.
        Platform withOwnSettings = platform();
        withOwnSettings.settings = fakes_.settings;
        openMainWindow(withOwnSettings);
        form_->frontPagesSave().setLimits(TestLimits);
        pageOf(form_->WebBrowser1View)->profile()->setUrlRequestInterceptor(&counter_);
    }

    std::string url(const char *path) const { return server_.url(QString::fromLatin1(path)).toString().toStdString(); }

    // Opens the tree down to the node and chooses it; nullptr when there is none.
    QTreeWidgetItem *choose(const QStringList &path)
    {
        QTreeWidgetItem *node = openTreePath(*form_->TreeView1, path);
        if (node)
            form_->TreeView1->setCurrentItem(node);
        return node;
    }

    // Widgets kept off screen and engine views other than the main window's, all counted.
    int offScreenWidgets() const
    {
        int count = 0;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (widget->testAttribute(Qt::WA_DontShowOnScreen)
                || (widget->inherits("QWebEngineView") && widget != form_->WebBrowser1View))
                ++count;
        }
        return count;
    }

    // The summary message of the run, once it came.
    QString waitForSummary(int timeoutMs = 60000)
    {
        waitUntil([&] { return !summaries().isEmpty(); }, timeoutMs);
        return summaries().value(0);
    }
    QStringList summaries() const { return fakes_.dialogs->messages.filter(QStringLiteral("Titelseiten gespeichert")); }

    std::filesystem::path pageFolder(const char *title) const
    {
        return folder_.path() / "offline" / (std::string("Land-Nord-") + title);
    }
    std::string dated(const char *name) const
    {
        return name + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString() + ".htm";
    }

    LocalHttpServer server_;
    QStringList pictures_;
    OfflineRequestInterceptor localRules_;
    PictureRequestCounter counter_ { &localRules_ };
};

TEST_F(FrontPagesEndToEnd, EveryPaperEndsWithItsOutcomeWhileTheMainWindowIsUsed)
{
    ASSERT_NE(choose({ "Land", "Nord" }), nullptr);
    form_->TitelseitenderAuswahlspeichern1Click();
    EXPECT_EQ(fakes_.dialUp->calls.size(), 1);
    EXPECT_TRUE(form_->session().connectionOpened());

    // Meanwhile the reader opens the tree and shows another paper in the main window.
    ASSERT_NE(choose({ "Ufer", "West", "Anzeigeblatt" }), nullptr);
    form_->SpeedButton3->click();
    ASSERT_TRUE(waitUntil([&] {
        return form_->Edit1->text() == server_.url("/anzeige").toString()
            && form_->StatusBar1->currentMessage() == StatusComplete;
    }));
    EXPECT_TRUE(form_->frontPagesSave().isRunning()) << "the main window waited for the saving";

    const QString summary = waitForSummary();
    EXPECT_EQ(summary,
        QStringLiteral("Titelseiten gespeichert: 2 von 5\n\rFehlblatt: nicht gefunden\n\rFernblatt: gespeichert"
                       "\n\rGrossblatt: gespeichert\n\rStummblatt: keine Antwort innerhalb von 10 s"
                       "\n\rTropfblatt: nicht vollständig innerhalb von 20 s"));
    // Every page loaded unseen is gone with its view and the off-screen window they shared.
    settle(100);
    EXPECT_EQ(offScreenWidgets(), 0);
    EXPECT_TRUE(namesIn(pageFolder("Fehlblatt")).isEmpty());
    EXPECT_TRUE(namesIn(pageFolder("Stummblatt")).isEmpty());
    EXPECT_TRUE(namesIn(pageFolder("Tropfblatt")).isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "offline.unfertig"));
    EXPECT_EQ(namesIn(pageFolder("Grossblatt")),
        (QStringList { QString::fromStdString(dated("Grossblatt")),
            QStringLiteral("Grossblatt%1_files").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))) }));
    std::uintmax_t hugeSize = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(pageFolder("Grossblatt"))) {
        if (entry.is_regular_file() && entry.path().extension() != ".htm")
            hugeSize = std::max(hugeSize, entry.file_size());
    }
    EXPECT_EQ(hugeSize, 50U * 1024 * 1024);

    // The deferred pictures are in the copy, which shows them offline with no picture asked of the web.
    const std::filesystem::path copy = pageFolder("Fernblatt") / dated("Fernblatt");
    ASSERT_TRUE(std::filesystem::is_regular_file(copy)) << namesIn(pageFolder("Fernblatt")).join(u' ').toStdString();
    for (const QString &picture : pictures_)
        EXPECT_GE(server_.requestCount(picture), 1) << picture.toStdString();
    EXPECT_TRUE(CommandStateChecks::enabled(*form_).contains(QStringLiteral("offline")));
    fakes_.dialogs->openChoices = { QString::fromStdString(copy.string()) };
    counter_.webPictures.clear();
    const int requestsBefore = server_.totalRequests();
    form_->SpeedButton8->click();
    ASSERT_TRUE(waitUntil([&] {
        return form_->Edit1->text() == QUrl::fromLocalFile(QString::fromStdString(copy.string())).toString()
            && form_->StatusBar1->currentMessage() == StatusComplete;
    }));
    const DeferredPicturesSeen seen = readDeferredPictures(form_->WebBrowser1View);
    EXPECT_EQ(seen.widths, (QList<int> { 10, 11, 12, 13, 14, 15, 16 }));
    // The background is a file of the copy, not the web address read as a local one.
    EXPECT_TRUE(QFileInfo(seen.backgroundFile).isFile()) << seen.background.toStdString();
    settle(300);
    EXPECT_TRUE(counter_.webPictures.isEmpty()) << counter_.webPictures.join(u' ').toStdString();
    EXPECT_EQ(server_.totalRequests(), requestsBefore);
}

TEST_F(FrontPagesEndToEnd, ASecondSaveReplacesTheFirstAndCancellingLeavesNoHalfCopy)
{
    ASSERT_NE(choose({ "Land", "Nord", "Fernblatt" }), nullptr);
    form_->TitelseitenderAuswahlspeichern1Click();
    ASSERT_EQ(waitForSummary(), QStringLiteral("Titelseiten gespeichert: 1 von 1\n\rFernblatt: gespeichert"));
    const std::filesystem::path copy = pageFolder("Fernblatt") / dated("Fernblatt");
    ASSERT_NE(fileText(copy).find("Fernblatt"), std::string::npos);
    const QStringList firstNames = namesIn(pageFolder("Fernblatt"));

    server_.setPage("/fern", "<html><head><title>Fernblatt</title></head><body>Zweite Ausgabe</body></html>");
    fakes_.dialogs->messages.clear();
    form_->TitelseitenderAuswahlspeichern1Click();
    ASSERT_EQ(waitForSummary(), QStringLiteral("Titelseiten gespeichert: 1 von 1\n\rFernblatt: gespeichert"));
    EXPECT_NE(fileText(copy).find("Zweite Ausgabe"), std::string::npos);
    EXPECT_EQ(namesIn(pageFolder("Fernblatt")), firstNames);

    // "Abbrechen" once only the silent and the trickling paper are still loading, long before their limits.
    fakes_.dialogs->messages.clear();
    ASSERT_NE(choose({ "Land", "Nord" }), nullptr);
    form_->frontPagesSave().setLimits({ 60000, 60000, 3000 });
    form_->frontPagesSave().setPagesAtOnce(5);
    form_->TitelseitenderAuswahlspeichern1Click();
    FrontPagesProgress *progress = form_->frontPagesSave().progressWindow();
    ASSERT_NE(progress, nullptr);
    const auto loading = [progress] {
        QStringList titles;
        for (int row = 0; row < progress->ListBoxTitles->count(); ++row)
            titles << progress->ListBoxTitles->item(row)->text();
        return titles;
    };
    ASSERT_TRUE(waitUntil([&] {
        return loading() == QStringList { "Stummblatt", "Tropfblatt" };
    })) << loading().join(u' ').toStdString();
    EXPECT_EQ(progress->LabelCount->text(), QStringLiteral("3 von 5"));
    QTest::mouseClick(progress->ButtonCancel, Qt::LeftButton);
    EXPECT_EQ(waitForSummary(1000),
        QStringLiteral("Titelseiten gespeichert: 2 von 5\n\rFehlblatt: nicht gefunden\n\rFernblatt: gespeichert"
                       "\n\rGrossblatt: gespeichert\n\rStummblatt: abgebrochen\n\rTropfblatt: abgebrochen"));
    EXPECT_TRUE(namesIn(pageFolder("Tropfblatt")).isEmpty());
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "offline.unfertig"));
}

// Today's copy shares the pictures of the copy before it; with the rule "nur die letzten 7 Tage behalten" the
// next save moves that older copy to the desktop's trash, and today's copy keeps every byte.
TEST_F(FrontPagesEndToEnd, ADaysCopySharesTheFilesOfTheCopyBeforeAndTheRuleMovesThatToTheTrash)
{
    ASSERT_NE(choose({ "Land", "Nord", "Fernblatt" }), nullptr);
    form_->TitelseitenderAuswahlspeichern1Click();
    ASSERT_EQ(waitForSummary(), QStringLiteral("Titelseiten gespeichert: 1 von 1\n\rFernblatt: gespeichert"));
    // Made a copy of an earlier day.
    const std::filesystem::path folder = pageFolder("Fernblatt");
    const std::filesystem::path today = folder / dated("Fernblatt");
    const std::filesystem::path earlier = folder / "Fernblatt20000101.htm";
    std::filesystem::rename(today, earlier);
    std::filesystem::rename(filesFolderOf(today), filesFolderOf(earlier));

    fakes_.dialogs->messages.clear();
    form_->TitelseitenderAuswahlspeichern1Click();
    ASSERT_EQ(waitForSummary(), QStringLiteral("Titelseiten gespeichert: 1 von 1\n\rFernblatt: gespeichert"));
    std::map<std::filesystem::path, std::string> todaysFiles;
    int shared = 0;
    for (const auto &entry : std::filesystem::directory_iterator(filesFolderOf(today))) {
        todaysFiles[entry.path()] = fileText(entry.path());
        struct stat now { };
        struct stat before { };
        if (::lstat(entry.path().c_str(), &now) == 0
            && ::lstat((filesFolderOf(earlier) / entry.path().filename()).c_str(), &before) == 0
            && now.st_ino == before.st_ino)
            ++shared;
    }
    // The eight pictures at least; the page itself and what the engine writes anew may differ.
    EXPECT_GE(shared, 8) << namesIn(filesFolderOf(today)).join(u' ').toStdString();

    // The user's data folder's trash takes what lies on the home's file system: the home goes beside the store's
    // temporary folder for this save.
    const QByteArray earlierHome = qgetenv("HOME");
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    qputenv("HOME", QFileInfo(dataHome).path().toLocal8Bit());
    setKeptDays(*fakes_.settings, 7);
    fakes_.dialogs->messages.clear();
    form_->TitelseitenderAuswahlspeichern1Click();
    EXPECT_EQ(waitForSummary(),
        QStringLiteral("Titelseiten gespeichert: 1 von 1\n\rFernblatt: gespeichert"
                       "\n\rNur die letzten 7 Tage behalten: 1 ältere Kopie in den Papierkorb verschoben"));
    EXPECT_EQ(namesIn(folder),
        (QStringList { QString::fromStdString(dated("Fernblatt")),
            QString::fromStdString(filesFolderOf(today).filename().string()) }));
    for (const auto &[file, bytes] : todaysFiles)
        EXPECT_EQ(fileText(file), bytes) << file;
    qputenv("HOME", earlierHome);
    const std::filesystem::path trash = dataHome.toStdString() + "/Trash/files";
    EXPECT_TRUE(namesIn(trash).contains(QStringLiteral("Fernblatt20000101.htm")))
        << namesIn(trash).join(u' ').toStdString();
    EXPECT_TRUE(namesIn(trash).contains(QStringLiteral("Fernblatt20000101_files")));
}

// A store that cannot be written: each paper says so, nothing is loaded, and no copy lands anywhere else
// (not beside the store, not in the user's data folder).
TEST_F(FrontPagesEndToEnd, AStoreThatCannotBeWrittenIsReportedAndNothingIsWritten)
{
    const std::filesystem::path store = folder_.path() / "offline";
    std::filesystem::create_directories(store);
    const std::filesystem::path userData = QDir::home().filePath(QStringLiteral(".local/share")).toStdString();
    const std::vector<std::filesystem::path> programBefore = pathsUnder(folder_.path());
    const std::vector<std::filesystem::path> userBefore = pathsUnder(userData);
    ASSERT_NE(choose({ "Land", "Nord", "Fernblatt" }), nullptr);
    {
        const ReadOnlyFolder readOnly(store);
        ASSERT_TRUE(readOnly.holds());
        form_->TitelseitenderAuswahlspeichern1Click();
        EXPECT_EQ(waitForSummary(),
            QStringLiteral("Titelseiten gespeichert: 0 von 1\n\rFernblatt: Ablage nicht beschreibbar"));
    }
    EXPECT_EQ(pathsUnder(folder_.path()), programBefore);
    EXPECT_EQ(pathsUnder(userData), userBefore);
    EXPECT_EQ(server_.requestCount("/fern"), 0);
}

} // namespace
