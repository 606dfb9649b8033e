// SPDX-License-Identifier: GPL-3.0-or-later
// PDF editions with the real browser and main window, on a PDF served by a local server: shown in the browser's
// own viewer as the page on screen, with the status line and the page tools of any page; download saves and
// print sends the file itself. With the PDF left to the page commands as for any page, the download saved an
// HTML file and the printer got an empty page.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "PageAccess.h"
#include "PrivateCups.h"
#include "ProgramWindowsEndToEnd.h"
#include "TinyPdf.h"
#include "app/ProgramWindows.h"
#include "app/TForm1.h"
#include "browsing/Navigation.h"
#include "fakes/CatalogueLines.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"
#include "tools/widgets/TForm5.h"
#include "tools/widgets/TForm6.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QByteArray PdfText = "Lesarium PDF-Ausgabe";

class PdfEditionsEndToEnd : public ProgramWindowsEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage("/zeitung",
            "<html><body><h1>Tagesblatt</h1><a id='pdf' href='/ausgabe.pdf'>Heutige Ausgabe als PDF</a></body></html>");
        LocalHttpServer::Resource pdf;
        pdf.body = tinyPdf(PdfText);
        pdf.contentType = "application/pdf";
        server_.setResource("/ausgabe.pdf", pdf);
        // The paper's address is its PDF edition.
        folder_.writeCatalogue(
            { catalogueLine("Testland", "Nord", "Tagesblatt", url("/ausgabe.pdf").toString().toStdString()) });
        fakes_.clock->date = QDate(2026, 12, 17);

        openWindows(platform());
        QObject::connect(form().StatusBar1, &QStatusBar::messageChanged, &form(),
            [this](const QString &status) { statuses_ << status; });
    }

    QUrl url(const QString &path) const { return server_.url(path); }

    void show(const QString &path)
    {
        statuses_.clear();
        form().Edit1->setText(url(path).toString());
        form().SpeedButton3->click();
        ASSERT_TRUE(waitUntil([&] { return !statuses_.isEmpty() && statuses_.last() == StatusComplete; }));
    }

    // Chooses the paper in the tree, as a reader does, and shows its PDF.
    void showPaper()
    {
        QTreeWidgetItem *country = form().TreeView1->topLevelItem(0);
        country->setExpanded(true);
        country->child(0)->setExpanded(true);
        form().TreeView1->setCurrentItem(country->child(0)->child(0));
        ASSERT_EQ(form().Panel1->text(), QStringLiteral("Testland / Nord / Tagesblatt"));
        statuses_.clear();
        form().SpeedButton3->click();
        ASSERT_TRUE(waitUntil([&] { return !statuses_.isEmpty() && statuses_.last() == StatusComplete; }));
    }

    QDir pageFolder() const
    {
        return QDir(QString::fromStdString((folder_.path() / "offline" / "Testland-Nord-Tagesblatt").string()));
    }

    // The engine's viewer shows a PDF inside a document of its own that holds one embedded PDF.
    bool viewerShown() const
    {
        return evaluateInPage(form().WebBrowser1View, QStringLiteral("document.querySelector('embed')?.type"))
                   .toString()
            == QStringLiteral("application/pdf");
    }

    LocalHttpServer server_;
    QStringList statuses_;
};

// Followed as a link or opened as the paper's address, the PDF is shown in the browser; it is the page on screen
// and the status line and commands end as for any page. Without the viewer switched on, both offered the file in
// the save dialog instead.
TEST_F(PdfEditionsEndToEnd, APdfIsShownAsThePageOnScreenWithTheStatusAndToolsOfAnyPage)
{
    const struct {
        const char *name;
        std::function<void()> open;
        QString states;
        int pages;
    } rows[] = {
        { "a link of the page",
            [this] {
                show("/zeitung");
                statuses_.clear();
                clickElement(form().WebBrowser1View, QStringLiteral("pdf"));
            },
            CommandStateChecks::expected({ "always show back stop reload", CommandStateChecks::PageTools }), 2 },
        { "the paper's address", [this] { show("/ausgabe.pdf"); },
            CommandStateChecks::expected({ "always show stop reload", CommandStateChecks::PageTools }), 1 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        row.open();
        ASSERT_TRUE(waitUntil([&] { return !statuses_.isEmpty() && statuses_.last() == StatusComplete; }));
        EXPECT_EQ(form().Edit1->text(), url("/ausgabe.pdf").toString());
        settle(300);
        EXPECT_TRUE(viewerShown()) << pageText(form().WebBrowser1View).toStdString();
        EXPECT_TRUE(fakes_.dialogs->saveDialogs.isEmpty());
        EXPECT_EQ(statuses_.last(), StatusComplete) << statuses_.join(" | ").toStdString();
        EXPECT_EQ(CommandStateChecks::enabled(form()), row.states);
        EXPECT_EQ(form().navigation().history.HistoryCount, row.pages);
    }
}

// Search on the page finds the PDF's word as often as the file holds it, also when asked for while the viewer
// still reads the file; the link list runs on the viewer's document and ends with no entries instead of waiting
// for an answer that never comes.
TEST_F(PdfEditionsEndToEnd, SearchAndListsEndOnAPdf)
{
    show("/ausgabe.pdf");
    fakes_.dialogs->messages.clear();
    form().SpeedButton16->click();
    auto *dialog = form().findChild<QDialog *>(QStringLiteral("FindDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(QStringLiteral("Lesarium"));
    auto *findNext = dialog->findChild<QPushButton *>(QStringLiteral("FindNext"));
    auto *result = dialog->findChild<QLabel *>(QStringLiteral("FindResult"));
    // Asked at once, the search waits until the viewer has read the file, then counts the word once; searched
    // on, it finds the one match again. A reload is a new file to be read.
    const auto search = [&] {
        result->clear();
        QTest::mouseClick(findNext, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([result] {
            return result->text().startsWith(QStringLiteral("Treffer"))
                || result->text() == QStringLiteral("Der Suchbegriff wurde nicht gefunden.");
        }));
        return result->text();
    };
    EXPECT_EQ(search(), QStringLiteral("Treffer 1 von 1"));
    EXPECT_EQ(search(), QStringLiteral("Treffer 1 von 1"));
    statuses_.clear();
    form().SpeedButton2->click();
    ASSERT_TRUE(waitUntil([&] { return !statuses_.isEmpty() && statuses_.last() == StatusComplete; }));
    EXPECT_EQ(search(), QStringLiteral("Treffer 1 von 1"));
    dialog->close();

    const QStringList nothingFound { QStringLiteral("Keine verwertbaren Links auf der aktuellen Seite..."),
        QStringLiteral("Keine verwertbaren Adressen auf der aktuellen Seite...") };
    form().SpeedButton13->click();
    form().SpeedButton14->click();
    EXPECT_TRUE(waitUntil([&] { return fakes_.dialogs->messages.size() == 2; }, 15000));
    EXPECT_EQ(fakes_.dialogs->messages, nothingFound);
    EXPECT_FALSE(windows_->Form6().listShown());
    EXPECT_FALSE(windows_->Form5().listShown());
    EXPECT_EQ(form().StatusBar1->currentMessage(), StatusComplete);
    EXPECT_EQ(CommandStateChecks::enabled(form()),
        CommandStateChecks::expected({ "always show stop reload", CommandStateChecks::PageTools }));
}

// Both download commands save the PDF file itself into the paper's folder of the store, named after the file
// without its ending, then the date, then ".pdf"; the Save-As dialog is filled by keys as for any page. Only the
// tool button enables the offline commands.
TEST_F(PdfEditionsEndToEnd, DownloadSavesThePdfItselfIntoThePapersStoreFolder)
{
    const struct {
        const char *name;
        const char *control;
        bool offlineAfter;
    } rows[] = {
        { "the menu item", "Seitedownloaden1", false },
        { "the tool button", "SpeedButton6", true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        showPaper();
        settle(300);
        const QString states = CommandStateChecks::enabled(form());
        pageFolder().removeRecursively();

        CommandStateChecks::click(form(), row.control);

        QFile saved(pageFolder().filePath(QStringLiteral("ausgabe20261217.pdf")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << pageFolder().entryList().join(u", ").toStdString();
        EXPECT_EQ(saved.readAll(), tinyPdf(PdfText));
        EXPECT_EQ(pageFolder().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { QStringLiteral("ausgabe20261217.pdf") });
        EXPECT_EQ(std::filesystem::current_path(), startDirectory_);
        EXPECT_TRUE(fakes_.dialogs->saveDialogs.isEmpty()) << "the file went to the reader's downloads";
        EXPECT_EQ(CommandStateChecks::enabled(form()).contains(QStringLiteral("offline")), row.offlineAfter)
            << states.toStdString();
        EXPECT_EQ(form().StatusBar1->currentMessage(), StatusComplete);
    }
}

// Printing a PDF on screen gives the printer the file itself, not a picture of the viewer.
TEST_F(PdfEditionsEndToEnd, PrintSendsThePdfItselfToThePrinter)
{
    PrivateCups cups(PrivateCups::Printers::CupsPdf);
    ASSERT_TRUE(cups.error().isEmpty()) << cups.error().toStdString();
    show("/ausgabe.pdf");
    settle(300);

    form().SpeedButton11->click();

    ASSERT_TRUE(waitUntil([&] { return cups.spooledDocuments().size() == 1; }, 30000));
    QFile sent(cups.spooledDocuments().first());
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), tinyPdf(PdfText));
    ASSERT_TRUE(cups.waitForJobsDone(60000));
    const QStringList output = cups.printedFiles();
    ASSERT_EQ(output.size(), 1) << "cups-pdf wrote no file into " << cups.printedFolder().toStdString();
    EXPECT_EQ(form().StatusBar1->currentMessage(), StatusComplete);
    EXPECT_EQ(form().navigation().history.PendingMove, PageHistory::Move::None);
}

// A PDF edition saved in the store opens offline through "Offlineseiten lesen" and shows in the viewer with
// the network blocked: the server is not asked again.
TEST_F(PdfEditionsEndToEnd, AStoredPdfEditionIsReadOffline)
{
    showPaper();
    settle(300);
    CommandStateChecks::click(form(), "SpeedButton6");
    const QString saved = pageFolder().filePath(QStringLiteral("ausgabe20261217.pdf"));
    ASSERT_TRUE(QFile::exists(saved));
    const int requestsBefore = server_.totalRequests();
    fakes_.dialogs->openChoices = { saved };
    statuses_.clear();

    CommandStateChecks::click(form(), "SpeedButton8");

    ASSERT_EQ(fakes_.dialogs->openDialogs.size(), 1);
    const OpenFileDialog &shown = fakes_.dialogs->openDialogs.first();
    ASSERT_EQ(shown.Filters.size(), 2);
    EXPECT_EQ(shown.Filters[1].label, QStringLiteral("PDF-Ausgaben"));
    ASSERT_TRUE(waitUntil([&] { return !statuses_.isEmpty() && statuses_.last() == StatusComplete; }));
    settle(300);
    EXPECT_EQ(form().Edit1->text(), QUrl::fromLocalFile(saved).toString());
    EXPECT_TRUE(viewerShown());
    EXPECT_EQ(server_.totalRequests(), requestsBefore);
    EXPECT_EQ(CommandStateChecks::enabled(form()),
        CommandStateChecks::expected({ "always back reload offline", CommandStateChecks::PageTools }));
}

} // namespace
