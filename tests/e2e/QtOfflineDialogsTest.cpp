// SPDX-License-Identifier: GPL-3.0-or-later
// The file-open and find dialogs of the offline pages: what the real Qt dialogs show and report.

#include "FileDialogList.h"
#include "ModalWatchdog.h"
#include "platform/PathText.h"
#include "platform/qt/GermanTranslations.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFindDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

struct ShownFileDialog {
    QString title, directory, filter;
    QStringList filters, listed;
};

TEST(QtOfflineDialogs, FileOpenDialogShowsTitleFilterAndFolderAndReturnsTheChoice)
{
    installGermanTranslations(*qApp);
    const QTemporaryDir store;
    for (const char *name : { "Titel20080314.htm", "Titel20080315.html", "bild.gif" })
        std::ofstream((store.path() + u'/' + QString::fromLatin1(name)).toStdString()) << "x";
    QtDialogs dialogs(std::make_shared<QuitRequest>());
    ShownFileDialog shown;
    QStringList refusals;
    // Waits until the dialog lists the folder, then types the name as a reader does into the name field, which
    // has the focus (Qt's selectFile leaves a focused field alone). It stays to close anything that comes after.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, &probe, [&shown, &refusals] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto *box = qobject_cast<QFileDialog *>(modal);
        if (!box) {
            refusals << modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            modal->close();
            return;
        }
        if (!shown.title.isEmpty() || listedNames(*box).isEmpty())
            return;
        shown.title = box->windowTitle();
        shown.directory = box->directory().path();
        shown.filter = box->selectedNameFilter();
        shown.filters = box->nameFilters();
        shown.listed = listedNames(*box);
        auto *name = box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Titel20080314.htm"));
        QTimer::singleShot(0, box, [box] { static_cast<QDialog *>(box)->accept(); });
    });
    probe.start(50);

    QString chosen;
    const bool leftOpen = runClosingLeftDialog([&] {
        chosen = dialogs.executeOpen(nullptr,
            { QStringLiteral("Downloadauswahl Zeitungsseiten... "),
                { { QStringLiteral("HTM(L)-Seiten"), { QStringLiteral("*.htm"), QStringLiteral("*.html") } },
                    { QStringLiteral("PDF-Ausgaben"), { QStringLiteral("*.pdf") } } },
                store.path() });
    });

    EXPECT_FALSE(leftOpen) << "the dialog was still open after the name was typed and accepted";
    EXPECT_EQ(shown.title, QStringLiteral("Downloadauswahl Zeitungsseiten... "));
    EXPECT_EQ(shown.directory, store.path());
    EXPECT_EQ(shown.filter, QStringLiteral("HTM(L)-Seiten (*.htm *.html)"));
    EXPECT_EQ(shown.filters,
        (QStringList { QStringLiteral("HTM(L)-Seiten (*.htm *.html)"), QStringLiteral("PDF-Ausgaben (*.pdf)") }));
    EXPECT_EQ(
        shown.listed, (QStringList { QStringLiteral("Titel20080314.htm"), QStringLiteral("Titel20080315.html") }));
    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(u' ').toStdString();
    EXPECT_EQ(chosen, store.path() + QStringLiteral("/Titel20080314.htm"));
}

// A page whose file name is no valid UTF-8 shows with U+FFFD; choosing it gives the address of its bytes
// instead of Qt's "file not found".
TEST(QtOfflineDialogs, FileOpenDialogTakesANameOfNoValidUtf8)
{
    installGermanTranslations(*qApp);
    const QTemporaryDir store;
    const std::filesystem::path folder = store.path().toStdString();
    std::ofstream(folder / "Zeitung\xe4.htm") << "x";
    QtDialogs dialogs(std::make_shared<QuitRequest>());
    bool answered = false;
    QStringList refusals;
    QTimer probe; // answers the dialog once; closes anything that comes up after that
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto *box = qobject_cast<QFileDialog *>(modal);
        if (box && !answered) {
            answered = true;
            // The name as the dialog's list shows it, in the file name field as a click on it puts it there.
            box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Zeitung\uFFFD.htm"));
            // Accepted from the event loop, so that this probe can close a refusal that accepting might show.
            QTimer::singleShot(0, box, [box] { static_cast<QDialog *>(box)->accept(); });
            return;
        }
        if (!box)
            refusals << modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        modal->close();
    });
    probe.start(50);

    const QString chosen = dialogs.executeOpen(nullptr,
        { QStringLiteral("Downloadauswahl Zeitungsseiten... "),
            { { QStringLiteral("HTM(L)-Seiten"), { QStringLiteral("*.htm"), QStringLiteral("*.html") } },
                { QStringLiteral("PDF-Ausgaben"), { QStringLiteral("*.pdf") } } },
            store.path() });

    EXPECT_TRUE(refusals.isEmpty()) << refusals.join(u' ').toStdString();
    EXPECT_EQ(chosen, fileAddress(folder / "Zeitung\xe4.htm"));
    std::filesystem::remove(folder / "Zeitung\xe4.htm"); // Qt's own removal cannot name it
}

TEST(QtOfflineDialogs, FindDialogTakesAtMost255CharactersAndReportsTheFindButton)
{
    QWidget owner;
    QtFindDialog dialog(&owner);
    int finds = 0;
    dialog.OnFind = [&finds] { ++finds; };
    dialog.Execute();
    EXPECT_TRUE(dialog.isOpen());
    auto *text = dialog.findChild<QLineEdit *>(QStringLiteral("FindText"));
    auto *find = dialog.findChild<QPushButton *>(QStringLiteral("FindNext"));
    EXPECT_FALSE(find->isEnabled());

    text->setText(QString(300, u'a'));
    EXPECT_EQ(dialog.FindText().size(), 255);
    find->click();
    EXPECT_EQ(finds, 1);
    EXPECT_TRUE(dialog.isOpen()); // modeless: the dialog stays until the search closes it

    dialog.CloseDialog();
    EXPECT_FALSE(dialog.isOpen());
}

} // namespace
