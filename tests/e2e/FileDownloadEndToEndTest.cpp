// SPDX-License-Identifier: GPL-3.0-or-later
// Files the browser cannot show, with the real browser and main window: a ZIP link and a link with the
// download attribute. The save dialog proposes the user's download folder; the status line tells progress
// and end; the page on screen, the history and every command state stay as they were.

#include "EventWait.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "PageAccess.h"
#include "app/TForm1.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/StatusTexts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class FileDownloadEndToEnd : public MainWindowEndToEnd {
protected:
    void SetUp() override
    {
        server_.setPage("/zeitung",
            "<html><body><h1>Tagesblatt</h1><a id='zip' href='/ausgabe.zip'>Ausgabe als ZIP</a>"
            " <a id='markiert' href='/bericht.txt' download='Bericht vom Tag.txt'>Bericht</a></body></html>");
        LocalHttpServer::Resource zip;
        zip.body = QByteArray(200 * 1024, 'z');
        zip.contentType = "application/zip";
        server_.setResource("/ausgabe.zip", zip);
        LocalHttpServer::Resource text;
        text.body = "Ein Bericht, den der Browser zeigen könnte.";
        text.contentType = "text/plain; charset=utf-8";
        server_.setResource("/bericht.txt", text);

        openMainWindow(platform());
        QObject::connect(form_->StatusBar1, &QStatusBar::messageChanged, form_.get(),
            [this](const QString &status) { statuses_ << status; });
        form_->Edit1->setText(server_.url("/zeitung").toString());
        form_->SpeedButton3->click();
        ASSERT_TRUE(waitUntil([&] { return form_->StatusBar1->currentMessage() == StatusComplete; }));
        statuses_.clear();
    }

    LocalHttpServer server_;
    QStringList statuses_;
    QTemporaryDir target_;
};

TEST_F(FileDownloadEndToEnd, LinksToFilesAskWhereToSaveAndLeaveThePageAndItsCommandsAsTheyWere)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString folder = QDir(downloads).exists() ? downloads : QDir::homePath();
    const QString statesBefore = CommandStateChecks::enabled(*form_);
    ASSERT_EQ(statesBefore, CommandStateChecks::expected({ "always show stop reload", CommandStateChecks::PageTools }));
    const struct {
        const char *name;
        const char *link;
        QString proposed;
        // Where the user saves it; empty: cancelled.
        QString chosen;
        QByteArray body;
        QString lastStatus;
    } rows[] = {
        { "a ZIP link", "zip", QDir(folder).filePath("ausgabe.zip"), target_.filePath("ausgabe.zip"),
            QByteArray(200 * 1024, 'z'), "Download abgeschlossen: " + target_.filePath("ausgabe.zip") },
        { "a link with the download attribute", "markiert", QDir(folder).filePath("Bericht vom Tag.txt"),
            target_.filePath("Bericht.txt"), "Ein Bericht, den der Browser zeigen könnte.",
            "Download abgeschlossen: " + target_.filePath("Bericht.txt") },
        { "cancelled in the save dialog", "zip", QDir(folder).filePath("ausgabe.zip"), QString(), {}, StatusComplete },
        { "a folder that cannot be written", "zip", QDir(folder).filePath("ausgabe.zip"),
            "/proc/lesarium-gibt-es-nicht/ausgabe.zip", {},
            "Download fehlgeschlagen: ausgabe.zip – Die Datei konnte nicht geschrieben werden (Ordner, Rechte oder "
            "freier Platz)." },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        statuses_.clear();
        fakes_.dialogs->saveDialogs.clear();
        fakes_.dialogs->saveChoices = { row.chosen };
        clickElement(form_->WebBrowser1View, QString::fromLatin1(row.link));
        ASSERT_TRUE(waitUntil([&] { return !statuses_.isEmpty() && statuses_.last() == row.lastStatus; }))
            << statuses_.join(" | ").toStdString();
        settle(500);

        ASSERT_EQ(fakes_.dialogs->saveDialogs.size(), 1);
        EXPECT_EQ(fakes_.dialogs->saveDialogs.first().title, QStringLiteral("Datei speichern"));
        EXPECT_EQ(fakes_.dialogs->saveDialogs.first().proposedPath, row.proposed);
        if (!row.body.isEmpty()) {
            QFile saved(row.chosen);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(saved.readAll(), row.body);
        } else if (!row.chosen.isEmpty()) {
            EXPECT_FALSE(QFile::exists(row.chosen));
        }
        EXPECT_EQ(statuses_.last(), row.lastStatus);
        EXPECT_EQ(CommandStateChecks::enabled(*form_), statesBefore);
        EXPECT_EQ(form_->navigation().history.HistoryCount, 1);
        EXPECT_TRUE(pageText(form_->WebBrowser1View).contains(QStringLiteral("Tagesblatt")));
    }
}

} // namespace
