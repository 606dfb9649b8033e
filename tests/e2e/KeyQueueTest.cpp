// SPDX-License-Identifier: GPL-3.0-or-later
// The key queue: keys queued before a modal dialog runs are typed into its focused field, exactly, one by
// one; without a modal window they reach nothing, not even this program's main window.

#include "platform/qt/KeyQueue.h"

#include "EventWait.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(KeyQueue, KeysQueuedBeforeADialogRunsAreTypedIntoItsFocusedField)
{
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(QStringLiteral("ignored"), &dialog));
    auto *field = new QLineEdit(QStringLiteral("Name"), &dialog);
    layout->addWidget(field);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);
    field->setFocus();
    QTimer::singleShot(10000, &dialog, &QDialog::reject); // keys that never come must not hold the test
    KeyQueue queue;

    EXPECT_TRUE(queue.SendKeys(QStringLiteral("{HOME}/a{+}b{(}c{)}/ä{END}{~}1{BACKSPACE}2~"), false));
    const int result = dialog.exec();

    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(field->text(), QStringLiteral("/a+b(c)/äName~2"));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(KeyQueue, MalformedKeysQueueNothing)
{
    KeyQueue queue;
    EXPECT_FALSE(queue.SendKeys(QStringLiteral("abc{HOME"), false));
    EXPECT_TRUE(queue.isEmpty());
}

TEST(KeyQueue, WithoutADialogKeysAreDroppedAndReachNoWindow)
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->setFocus();
    // The field takes posted keys, so an empty field below means the queue sent it none.
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
    settle(50);
    ASSERT_EQ(field->text(), QStringLiteral("x"));
    field->clear();

    KeyQueue queue(200);
    EXPECT_TRUE(queue.SendKeys(QStringLiteral("abc{ENTER}"), true));

    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(field->text(), QString());
}

} // namespace
