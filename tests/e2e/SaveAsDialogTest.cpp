// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's Save-As dialog: what it gives back for what its name field holds.

#include "platform/qt/SaveAsDialog.h"

#include "FileDialogList.h"
#include "ModalWatchdog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Typing a path into the name field selects the folders it passes in the dialog's list; while the field has no
// focus yet, nothing takes that selection back. The name in the field is what is saved all the same.
TEST(SaveAsDialog, TheNameFieldWinsOverAFolderLeftSelectedInTheList)
{
    const QTemporaryDir store;
    ASSERT_TRUE(QDir(store.path()).mkdir(QStringLiteral("Testland-Nord-Fernblatt")));
    const QString page = store.path() + QStringLiteral("/Testland-Nord-Fernblatt/Fernblatt20270105");
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, &probe, [&probe, &page] {
        auto *box = qobject_cast<SaveAsDialog *>(QApplication::activeModalWidget());
        QAbstractItemView *list = box ? listedFolder(*box) : nullptr;
        if (!list)
            return;
        probe.stop();
        box->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(page);
        list->selectionModel()->select(list->model()->index(0, 0, list->rootIndex()),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QTimer::singleShot(0, box, [box] { static_cast<QDialog *>(box)->accept(); });
    });
    probe.start(20);

    QString chosen;
    const bool leftOpen = runClosingLeftDialog(
        [&] { chosen = SaveAsDialog::ask(nullptr, store.path(), QStringLiteral("Fernblatt")); }, 10000);

    EXPECT_FALSE(leftOpen) << "the dialog opened the selected folder instead of saving";
    EXPECT_EQ(chosen, page + QStringLiteral(".htm"));
}

} // namespace
