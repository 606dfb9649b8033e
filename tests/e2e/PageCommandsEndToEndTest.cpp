// Search on the page, print and copy in the real main window with the real browser, on a page of a local
// server: the find dialog finds the page's words, printing into a file gives a PDF with the page's text, and
// the copy puts the picture of the browser's area on the system's clipboard.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "ProgramFolder.h"
#include "RealBrowserPlatform.h"
#include "app/TForm1.h"
#include "browsing/widgets/Navigation.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <gtest/gtest.h>

namespace {

// A red page with a one-pixel marker in its top-left and bottom-right corners, and the word "Zeitung" twice.
const QByteArray paperPage = R"(<html><head><style>
body { margin: 0; background: rgb(200, 10, 10); color: white; overflow: hidden }
#topLeft, #bottomRight { position: fixed; width: 1px; height: 1px }
#topLeft { left: 0; top: 0; background: rgb(12, 34, 56) }
#bottomRight { right: 0; bottom: 0; background: rgb(1, 2, 3) }
</style></head><body><div id='topLeft'></div><div id='bottomRight'></div>
<h1>Lesarium Tagesblatt</h1><p>Die Zeitung von heute. Eine zweite Zeitung folgt morgen.</p></body></html>)";

const QColor TopLeftMarker(12, 34, 56);
const QColor BottomRightMarker(1, 2, 3);

// Runs a command line tool while the event loop goes on, so that this process can answer the tool's
// questions about the clipboard it owns.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is missing (scripts/install-deps.sh installs it)";
        return {};
    }
    QProcess process;
    process.start(path, arguments);
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10000)) << program.toStdString();
    return process.readAllStandardOutput();
}

class PageCommandsEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        server_.setPage("/paper", paperPage);
        folder_.writeCatalogue({ catalogueLine("Testland", "Nord", "Tagesblatt", url().toStdString()) });
        Platform platform = realBrowserPlatform(fakes_, folder_.path());
        platform.createBrowser = [this](QWidget *parent) {
            auto browser = std::make_unique<WebEngineBrowser>(parent);
            browser_ = browser.get();
            return browser;
        };
        form_ = std::make_unique<TForm1>(platform);
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));

        form_->Edit1->setText(url());
        form_->SpeedButton3->click();
        ASSERT_TRUE(waitUntil([this] {
            return form_->Edit1->text() == url()
                && form_->StatusBar1->currentMessage() == QStringLiteral("Seite ist komplett geladen!");
        }));
    }

    QString url() const { return server_.url("/paper").toString(); }
    QWidget *view() const { return form_->WebBrowser1View; }

    // The colour the screen shows at a point of the browser's view.
    QColor screenPixel(QPoint inView) const
    {
        const QPoint global = view()->mapToGlobal(inView);
        return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
    }

    LocalHttpServer server_;
    ProgramFolder folder_ { { "LRhlp1.exe", "LRhlp2.exe" } };
    FakeProgram fakes_;
    std::unique_ptr<TForm1> form_;
    WebEngineBrowser *browser_ = nullptr;
};

TEST_F(PageCommandsEndToEnd, FindDialogFindsTheWordsOfThePage)
{
    form_->SpeedButton16->click();
    auto *dialog = form_->findChild<QDialog *>(QStringLiteral("FindDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([dialog] { return dialog->isVisible(); }));
    EXPECT_FALSE(dialog->isModal());
    auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("FindText"));
    auto *matchCase = dialog->findChild<QCheckBox *>(QStringLiteral("MatchCase"));
    auto *up = dialog->findChild<QRadioButton *>(QStringLiteral("DirectionUp"));
    auto *down = dialog->findChild<QRadioButton *>(QStringLiteral("DirectionDown"));
    auto *result = dialog->findChild<QLabel *>(QStringLiteral("FindResult"));
    auto *findNext = dialog->findChild<QPushButton *>(QStringLiteral("FindNext"));
    ASSERT_TRUE(text && matchCase && up && down && result && findNext);

    // One search after the other in the same dialog, as a user goes on searching.
    struct Row {
        const char *name;
        const char *text;
        bool matchCase;
        bool upward;
        const char *result;
    };
    const Row rows[] = {
        { "first match", "Zeitung", false, false, "Treffer 1 von 2" },
        { "next match", "Zeitung", false, false, "Treffer 2 von 2" },
        { "back up", "Zeitung", false, true, "Treffer 1 von 2" },
        { "case must match", "zeitung", true, false, "Der Suchbegriff wurde nicht gefunden." },
        { "any case", "zeitung", false, false, "Treffer 1 von 2" },
        { "not on the page", "Wetterbericht", false, false, "Der Suchbegriff wurde nicht gefunden." },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (text->text() != QString::fromUtf8(row.text)) {
            text->clear();
            QTest::keyClicks(text, QString::fromUtf8(row.text));
        }
        matchCase->setChecked(row.matchCase);
        (row.upward ? up : down)->setChecked(true);
        result->clear();
        QTest::mouseClick(findNext, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([result] { return !result->text().isEmpty(); }, 10000));
        EXPECT_EQ(result->text(), QString::fromUtf8(row.result));
    }

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CloseFind")), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    form_->SuchenaufderSeite1->trigger();
    EXPECT_TRUE(waitUntil([dialog] { return dialog->isVisible(); }));
    EXPECT_EQ(form_->findChildren<QDialog *>(QStringLiteral("FindDialog")).size(), 1);
}

TEST_F(PageCommandsEndToEnd, PrintingIntoAFileGivesAPdfWithThePagesText)
{
    const QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("seite.pdf"));
    browser_->setPrintFile(pdf);
    QSignalSpy finished(browser_, &WebEngineBrowser::printFinished);

    form_->SpeedButton11->click();
    // A second request while the job runs is refused; the refusal reaches the exception handler.
    form_->navigation().history.PendingMove = PageHistory::Move::Back;
    form_->Seitedrucken1->trigger();
    EXPECT_EQ(form_->navigation().history.PendingMove, PageHistory::Move::None);

    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_TRUE(finished.first().first().toBool());
    settle(300);
    EXPECT_EQ(finished.count(), 1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    const QString text = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }));
    EXPECT_TRUE(text.contains(QStringLiteral("Die Zeitung von heute."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lesarium Tagesblatt"))) << text.toStdString();
}

TEST_F(PageCommandsEndToEnd, PrintingOnTheDefaultPrinterAsksNothing)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has no printer";
    QSignalSpy finished(browser_, &WebEngineBrowser::printFinished);
    QStringList dialogs;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&dialogs] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            dialogs << modal->windowTitle();
            modal->close();
        }
    });
    watcher.start(20);

    form_->SpeedButton11->click();

    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 60000));
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(u',').toStdString();
}

TEST_F(PageCommandsEndToEnd, PrintingWithoutAnyPrinterReachesTheExceptionHandler)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    QSignalSpy finished(browser_, &WebEngineBrowser::printFinished);
    form_->navigation().history.PendingMove = PageHistory::Move::Back; // cleared only by the exception handler

    form_->Seitedrucken1->trigger();

    EXPECT_EQ(form_->navigation().history.PendingMove, PageHistory::Move::None);
    EXPECT_THROW(browser_->ExecWB(WebBrowser::OLECMDID_PRINT, WebBrowser::OLECMDEXECOPT_DONTPROMPTUSER), BrowserError);
    settle(200);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(fakes_.dialogs->messages.isEmpty());
}

TEST_F(PageCommandsEndToEnd, CopyPutsThePictureOfTheBrowsersAreaOnTheClipboard)
{
    const QPoint bottomRight(view()->width() - 1, view()->height() - 1);
    // The screen shows the page once both markers are painted.
    ASSERT_TRUE(waitUntil(
        [&] { return screenPixel(QPoint(0, 0)) == TopLeftMarker && screenPixel(bottomRight) == BottomRightMarker; }));
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    ASSERT_TRUE(runTool(QStringLiteral("xclip"), { "-selection", "clipboard", "-o" }) == "vorher");

    form_->SpeedButton18->click();

    const QMimeData *content = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->hasText());
    ASSERT_TRUE(content->hasImage());
    const QImage picture = qvariant_cast<QImage>(content->imageData());
    const QPoint global = view()->mapToGlobal(QPoint(0, 0));
    const QImage screen = QGuiApplication::primaryScreen()
                              ->grabWindow(0, global.x(), global.y(), view()->width(), view()->height())
                              .toImage()
                              .convertToFormat(picture.format());
    ASSERT_EQ(picture.size(), view()->size() * view()->devicePixelRatioF());
    EXPECT_EQ(picture.pixelColor(0, 0), TopLeftMarker);
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(200, 10, 10));
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), BottomRightMarker);
    EXPECT_TRUE(picture == screen) << "the picture differs from what the screen shows";

    // What another program finds on the clipboard: a picture and no text.
    const QList<QByteArray> targets
        = runTool(QStringLiteral("xclip"), { "-selection", "clipboard", "-o", "-t", "TARGETS" }).split('\n');
    EXPECT_TRUE(targets.contains("image/png"));
    EXPECT_FALSE(targets.contains("UTF8_STRING") || targets.contains("text/plain"));
    const QImage outside = QImage::fromData(
        runTool(QStringLiteral("xclip"), { "-selection", "clipboard", "-o", "-t", "image/png" }), "PNG");
    EXPECT_EQ(outside.size(), picture.size());
    EXPECT_EQ(outside.pixelColor(0, 0), TopLeftMarker);
}

TEST_F(PageCommandsEndToEnd, BrowserRefusesCommandsItDoesNotOffer)
{
    struct Row {
        const char *name;
        std::function<void()> call;
    };
    WebEngineBrowser empty(form_.get());
    const Row rows[] = {
        { "print asking the user", [this] { browser_->ExecWB(WebBrowser::OLECMDID_PRINT, 1); } },
        { "unknown browser command", [this] { browser_->ExecWB(99, WebBrowser::OLECMDEXECOPT_DONTPROMPTUSER); } },
        { "print without a document",
            [&empty] { empty.ExecWB(WebBrowser::OLECMDID_PRINT, WebBrowser::OLECMDEXECOPT_DONTPROMPTUSER); } },
        { "other command group", [this] { browser_->Document()->Exec(QUuid(), BrowserDocument::FindCommand, 0); } },
        { "other document command",
            [this] { browser_->Document()->Exec(BrowserDocument::BrowserCommandGroup, 2, 0); } },
    };
    EXPECT_EQ(empty.Document(), nullptr);
    ASSERT_NE(browser_->Document(), nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(row.call(), BrowserError);
    }
    EXPECT_EQ(form_->findChild<QDialog *>(QStringLiteral("FindDialog")), nullptr);
}

} // namespace
