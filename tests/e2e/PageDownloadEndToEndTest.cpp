// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a real page into the offline store through the real Save-As dialog and the real key queue: in
// automatic mode the page lands complete in the store with no user action; with the marker file the dialog
// waits, showing the folder path in front of the proposed name, and cancelling saves nothing.

#include "EventWait.h"
#include "FolderNames.h"
#include "LocalHttpServer.h"
#include "MainWindowEndToEnd.h"
#include "ModalWatchdog.h"
#include "PageAccess.h"
#include "PngPicture.h"
#include "app/TForm1.h"
#include "fakes/CatalogueLines.h"
#include "fakes/CommandStateChecks.h"
#include "fakes/FakePlatform.h"
#include "fakes/FileText.h"
#include "fakes/StatusTexts.h"
#include "platform/qt/GermanTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The folder of the tree path Testland / Nord / Tagesblatt.
const char *const PageFolderName = "Testland-Nord-Tagesblatt";

class PageDownloadEndToEnd : public MainWindowEndToEnd {
protected:
    void SetUp() override
    {
        installGermanTranslations(*qApp);
        server_.setPage("/paper",
            "<html><head><title>Tagesblatt Nord</title></head><body><h1>Tagesblatt-Inhalt</h1>"
            "<img src='/bild.png'><p><a id='next' href='/second'>weiter</a></p></body></html>");
        server_.setPage("/second", "<html><head><title>Zweite Seite</title></head><body>Zweiter Inhalt</body></html>");
        LocalHttpServer::Resource picture;
        picture.body = pngPicture(8, 8, Qt::red);
        picture.contentType = "image/png";
        server_.setResource("/bild.png", picture);
        folder_.writeCatalogue(
            { catalogueLine("Testland", "Nord", "Tagesblatt", server_.url("/paper").toString().toStdString()) });

        fakes_.clock->date = QDate::currentDate();
        openMainWindow(platform());
    }

    std::filesystem::path pageFolder() const { return folder_.path() / "offline" / PageFolderName; }
    QString date() const { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

    // Shows the newspaper from the tree and waits until its page is complete.
    void showPaper()
    {
        QTreeWidgetItem *country = form_->TreeView1->topLevelItem(0);
        country->setExpanded(true);
        country->child(0)->setExpanded(true);
        form_->TreeView1->setCurrentItem(country->child(0)->child(0));
        ASSERT_EQ(form_->Panel1->text(), QStringLiteral("Testland / Nord / Tagesblatt"));
        form_->SpeedButton3->click();
        waitForComplete(QStringLiteral("/paper"));
    }

    void waitForComplete(const QString &path)
    {
        ASSERT_TRUE(waitUntil([&] {
            return form_->Edit1->text() == server_.url(path).toString()
                && form_->StatusBar1->currentMessage() == StatusComplete && form_->SpeedButton6->isEnabled();
        }));
    }

    // Clicks the download button; returns when the command has returned.
    void download()
    {
        EXPECT_FALSE(runClosingLeftDialog([this] { form_->SpeedButton6->click(); }))
            << "the Save-As dialog stayed open";
    }

    LocalHttpServer server_;
};

TEST_F(PageDownloadEndToEnd, AutomaticModeSavesThePageCompleteWithNoUserAction)
{
    showPaper();
    ASSERT_FALSE(CommandStateChecks::enabled(*form_).contains(QStringLiteral("offline")));

    download();

    // On disk as soon as the command returns: the page and the folder of its parts.
    const QString saved = QStringLiteral("Tagesblatt Nord%1.htm").arg(date());
    const QStringList files = namesIn(pageFolder());
    ASSERT_TRUE(files.contains(saved)) << files.join(u", ").toStdString();
    EXPECT_NE(fileText(pageFolder() / saved.toStdString()).find("Tagesblatt-Inhalt"), std::string::npos);
    const auto partsFolder = std::find_if(files.begin(), files.end(),
        [](const QString &name) { return QFileInfo(name).suffix() != u"htm" && name.startsWith(u"Tagesblatt Nord"); });
    ASSERT_NE(partsFolder, files.end()) << files.join(u", ").toStdString();
    EXPECT_EQ(namesIn(pageFolder() / partsFolder->toStdString()).filter(u".png").size(), 1);
    EXPECT_EQ(namesIn(folder_.path() / "offline"), QStringList { QString::fromLatin1(PageFolderName) });
    EXPECT_EQ(std::filesystem::current_path(), startDirectory_);
    EXPECT_TRUE(CommandStateChecks::enabled(*form_).contains(QStringLiteral("offline")));

    // Another page of the same newspaper lands in the same folder.
    clickElement(form_->WebBrowser1View, QStringLiteral("next"));
    waitForComplete(QStringLiteral("/second"));
    download();
    EXPECT_TRUE(namesIn(pageFolder()).contains(QStringLiteral("Zweite Seite%1.htm").arg(date())));
    EXPECT_TRUE(namesIn(pageFolder()).contains(saved));
    EXPECT_EQ(namesIn(folder_.path() / "offline"), QStringList { QString::fromLatin1(PageFolderName) });
}

TEST_F(PageDownloadEndToEnd, MarkerFileLeavesTheDialogOpenAndCancellingSavesNothing)
{
    std::ofstream(folder_.path() / "Lesar.lr2");
    showPaper();
    const QString expectedName
        = QString::fromStdString((pageFolder() / "").string()) + QStringLiteral("Tagesblatt Nord");

    struct Seen {
        QString title, field, folder;
        QStringList buttons;
        bool fieldHasFocus = false;
    } seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *field = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        // Every key has arrived when the cursor stands at the end, after the last key, {END}.
        if (!field || field->text() != expectedName || field->cursorPosition() != field->text().size())
            return;
        look.stop();
        seen.title = dialog->windowTitle();
        seen.field = field->text();
        seen.folder = dialog->directory().absolutePath();
        seen.fieldHasFocus = dialog->focusWidget() == field;
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            seen.buttons << button->text().remove(u'&');
        // A person looking at the dialog can ask for time to see it.
        const int holdMs = qEnvironmentVariableIntValue("LESARIUM_E2E_HOLD_DIALOG_MS");
        QTimer::singleShot(holdMs, dialog, &QDialog::reject);
    });
    look.start(20);

    download();

    EXPECT_EQ(seen.field, expectedName);
    // The dialog shows the page folder, as the reader finishing it expects.
    EXPECT_EQ(seen.folder, QString::fromStdString(pageFolder().string()));
    EXPECT_TRUE(seen.fieldHasFocus);
    EXPECT_EQ(seen.title, QStringLiteral("Speichern unter"));
    EXPECT_EQ(seen.buttons, (QStringList { QStringLiteral("Speichern"), QStringLiteral("Abbrechen") }));
    EXPECT_TRUE(namesIn(pageFolder()).isEmpty());
    EXPECT_EQ(std::filesystem::current_path(), startDirectory_);
    EXPECT_TRUE(CommandStateChecks::enabled(*form_).contains(QStringLiteral("offline")));
}

} // namespace
