// SPDX-License-Identifier: GPL-3.0-or-later
// Search on the page, print and copy in the real main window with the real browser, on a page of a local
// server: the find dialog finds the page's words, printing gives the default printer a PDF with the page's text,
// and the copy puts the picture of the browser's area on the system's clipboard.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PrivateCups.h"
#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "fakes/CatalogueLines.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"
#include "platform/qt/WebEngineBrowser.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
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
const QByteArray paperPage = R"(<html><head><meta charset="utf-8"><style>
body { margin: 0; background: rgb(200, 10, 10); color: white; overflow: hidden }
#topLeft, #bottomRight { position: fixed; width: 1px; height: 1px }
#topLeft { left: 0; top: 0; background: rgb(12, 34, 56) }
#bottomRight { right: 0; bottom: 0; background: rgb(1, 2, 3) }
</style></head><body><div id='topLeft'></div><div id='bottomRight'></div>
<h1>Lesarium Tagesblatt</h1><p>Die Zeitung von heute. Eine zweite Zeitung folgt morgen.</p>
<p>Übermorgen größer.</p></body></html>)";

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

class PageCommandsEndToEnd : public MainWindowEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage("/paper", paperPage);
        folder_.writeCatalogue({ catalogueLine("Testland", "Nord", "Tagesblatt", url().toStdString()) });
        Platform withOwnBrowser = platform();
        withOwnBrowser.createBrowser = [this](QWidget *parent) {
            auto browser = std::make_unique<WebEngineBrowser>(parent);
            browser_ = browser.get();
            return browser;
        };
        openMainWindow(withOwnBrowser);

        form_->Edit1->setText(url());
        form_->SpeedButton3->click();
        ASSERT_TRUE(waitUntil(
            [this] { return form_->Edit1->text() == url() && form_->StatusBar1->currentMessage() == StatusComplete; }));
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
        // A screen reader speaks the line as it reads now.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), result->text());
    }

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CloseFind")), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    form_->SuchenaufderSeite1->trigger();
    EXPECT_TRUE(waitUntil([dialog] { return dialog->isVisible(); }));
    EXPECT_EQ(form_->findChildren<QDialog *>(QStringLiteral("FindDialog")).size(), 1);
}

// Printing with a private CUPS scheduler: the printers a test sees are the ones it set up.
class PrintingEndToEnd : public PageCommandsEndToEnd {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cups_.error().isEmpty()) << cups_.error().toStdString();
        PageCommandsEndToEnd::SetUp();
    }

    // Clicks the print button and collects every window that shows up until the job has ended.
    QStringList printAndWatchWindows(QSignalSpy &finished)
    {
        QStringList windows;
        QSet<QWidget *> before;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                before << window;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && !before.contains(window)) {
                    windows << window->metaObject()->className() + QStringLiteral(" ") + window->windowTitle();
                    window->close();
                }
            }
        });
        watcher.start(10);
        form_->SpeedButton11->click();
        EXPECT_TRUE(waitUntil([&] { return finished.count() == 1; }, 60000));
        return windows;
    }

    QString pdfText(const QString &path)
    {
        return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), { path, "-" }));
    }
    QString pageSize(const QString &path)
    {
        for (const QString &line : QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), { path })).split(u'\n'))
            if (line.startsWith(QStringLiteral("Page size:")))
                return line.simplified();
        return {};
    }

    explicit PrintingEndToEnd(PrivateCups::Printers printers = PrivateCups::Printers::CupsPdf)
        : cups_(printers)
    {
    }

    PrivateCups cups_;
};

class PrintingWithoutPrinter : public PrintingEndToEnd {
protected:
    PrintingWithoutPrinter()
        : PrintingEndToEnd(PrivateCups::Printers::None)
    {
    }
};

// The page's words reach the printer as text, on the printer's paper, without a dialog. CUPS turns a PDF job
// into PostScript for the cups-pdf printer, and Ghostscript makes a PDF of that again: the words arrive there
// as drawn glyphs (Type 3 fonts) that pdftotext cannot read back, so the text is checked in the document
// CUPS was given, and the printer's file is checked for glyphs instead of a picture of the page.
TEST_F(PrintingEndToEnd, TheDefaultPrinterGetsThePagesTextWithoutADialog)
{
    ASSERT_TRUE(cups_.setDefaultPaper(QStringLiteral("A4"), QStringLiteral("iso_a4_210x297mm")));
    QSignalSpy finished(browser_, &WebEngineBrowser::printFinished);

    const QStringList windows = printAndWatchWindows(finished);

    EXPECT_TRUE(windows.isEmpty()) << windows.join(u',').toStdString();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    ASSERT_EQ(cups_.spooledDocuments().size(), 1);
    const QString document = cups_.spooledDocuments().first();
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-") << "the printer was given no PDF";
    EXPECT_TRUE(pageSize(document).contains(QStringLiteral("(A4)"))) << pageSize(document).toStdString();
    const QString sent = pdfText(document);
    EXPECT_TRUE(sent.contains(QStringLiteral("Lesarium Tagesblatt"))) << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral("Die Zeitung von heute."))) << sent.toStdString();
    EXPECT_TRUE(sent.contains(QStringLiteral("Übermorgen größer."))) << sent.toStdString();

    ASSERT_TRUE(cups_.waitForJobsDone(60000));
    const QStringList output = cups_.printedFiles();
    ASSERT_EQ(output.size(), 1) << "cups-pdf wrote no file into " << cups_.printedFolder().toStdString();
    const QString printed = output.first();
    const QString fonts = QString::fromUtf8(runTool(QStringLiteral("pdffonts"), { printed }));
    const QString pictures = QString::fromUtf8(runTool(QStringLiteral("pdfimages"), { "-list", printed }));
    EXPECT_GE(fonts.split(u'\n', Qt::SkipEmptyParts).size(), 3)
        << "no font on the printed page: " << fonts.toStdString();
    EXPECT_EQ(pictures.split(u'\n', Qt::SkipEmptyParts).size(), 2)
        << "a picture on the printed page: " << pictures.toStdString();
}

// The page is laid out on the paper the printer takes by default, not on a fixed one.
TEST_F(PrintingEndToEnd, ThePageComesOnThePrintersDefaultPaper)
{
    ASSERT_TRUE(cups_.setDefaultPaper(QStringLiteral("Letter"), QStringLiteral("na_letter_8.5x11in")));
    QSignalSpy finished(browser_, &WebEngineBrowser::printFinished);

    printAndWatchWindows(finished);

    ASSERT_EQ(cups_.spooledDocuments().size(), 1);
    EXPECT_TRUE(pageSize(cups_.spooledDocuments().first()).contains(QStringLiteral("612 x 792 pts")))
        << pageSize(cups_.spooledDocuments().first()).toStdString();
    cups_.waitForJobsDone(60000);
}

// A second request while the engine still makes the PDF is refused at once; a printer that refuses the job
// is known only when the PDF is ready: both reach the exception handler, and nothing is shown.
TEST_F(PrintingEndToEnd, ARunningJobAndARefusingPrinterReachTheExceptionHandler)
{
    ASSERT_TRUE(cups_.rejectJobs());
    QSignalSpy finished(browser_, &WebEngineBrowser::printFinished);

    form_->SpeedButton11->click();
    form_->navigation().history.PendingMove = PageHistory::Move::Back; // cleared only by the exception handler
    form_->Seitedrucken1->trigger();
    EXPECT_EQ(form_->navigation().history.PendingMove, PageHistory::Move::None) << "a second job was not refused";

    form_->navigation().history.PendingMove = PageHistory::Move::Back;
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }, 60000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_EQ(form_->navigation().history.PendingMove, PageHistory::Move::None) << "the refusal went unheard";
    settle(300);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(cups_.spooledDocuments().isEmpty());
    EXPECT_TRUE(fakes_.dialogs->messages.isEmpty());
}

TEST_F(PrintingWithoutPrinter, NoPrinterReachesTheExceptionHandler)
{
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
