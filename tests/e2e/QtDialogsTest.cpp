// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: German buttons, the program's line-break pair shown as one break, none after a quit request.

#include "platform/qt/QtDialogs.h"

#include "EventWait.h"
#include "platform/qt/GermanTranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct ShownBox {
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads and closes the next message box that opens.
void readNextBox(ShownBox &shown)
{
    QTimer::singleShot(50, qApp, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            readNextBox(shown);
            return;
        }
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            shown.buttons << button->text();
        box->buttons().first()->click();
    });
}

// Reads the next message box that opens and answers it with the given button.
void answerNextBox(ShownBox &shown, QMessageBox::StandardButton answer)
{
    QTimer::singleShot(50, qApp, [&shown, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextBox(shown, answer);
            return;
        }
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            shown.buttons << button->text().remove(u'&');
        box->button(answer)->click();
    });
}

TEST(QtDialogs, ShowsAnInformationWithOneOkAndOneBreakPerPair)
{
    installGermanTranslations(*qApp);
    auto quit = std::make_shared<QuitRequest>();
    QtDialogs dialogs(quit);
    ShownBox shown;
    readNextBox(shown);

    dialogs.showMessage(nullptr, QStringLiteral("Die Hilfedatei LRhlp1.exe fehlt\n\rim Programmverzeichnis..."));

    EXPECT_EQ(shown.text, QStringLiteral("Die Hilfedatei LRhlp1.exe fehlt\nim Programmverzeichnis..."));
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    EXPECT_EQ(shown.buttons, QStringList { QStringLiteral("OK") });
}

TEST(QtDialogs, QtsOwnButtonsSpeakGerman)
{
    installGermanTranslations(*qApp);
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
}

TEST(QtDialogs, AfterAQuitRequestNoBoxWaitsForTheUser)
{
    auto quit = std::make_shared<QuitRequest>();
    quit->request();
    QtDialogs dialogs(quit);
    bool boxSeen = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, &probe, [&boxSeen] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            boxSeen = true;
            modal->close();
        }
    });
    probe.start(20);

    dialogs.showMessage(nullptr, QStringLiteral("Die Hilfedatei LRhlp2.exe fehlt\n\rim Programmverzeichnis..."));
    settle(100);

    EXPECT_FALSE(boxSeen);
}

TEST(QtDialogs, AsksWithJaAndNeinAndGivesTheAnswer)
{
    installGermanTranslations(*qApp);
    QtDialogs dialogs(std::make_shared<QuitRequest>());
    for (const auto &[answer, expected] :
        { std::pair { QMessageBox::Yes, true }, std::pair { QMessageBox::No, false } }) {
        SCOPED_TRACE(expected ? "Ja" : "Nein");
        ShownBox shown;
        answerNextBox(shown, answer);

        EXPECT_EQ(dialogs.askYesNo(nullptr, QStringLiteral("Ihre persönliche Zeitungsauswahl löschen?!")), expected);

        EXPECT_EQ(shown.text, QStringLiteral("Ihre persönliche Zeitungsauswahl löschen?!"));
        EXPECT_EQ(shown.icon, QMessageBox::Information);
        shown.buttons.sort();
        EXPECT_EQ(shown.buttons, (QStringList { QStringLiteral("Ja"), QStringLiteral("Nein") }));
    }
}

TEST(QtDialogs, AfterAQuitRequestAQuestionIsAnsweredNo)
{
    auto quit = std::make_shared<QuitRequest>();
    quit->request();
    QtDialogs dialogs(quit);
    bool boxSeen = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, &probe, [&boxSeen] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            boxSeen = true;
            modal->close();
        }
    });
    probe.start(20);

    EXPECT_FALSE(dialogs.askYesNo(nullptr, QStringLiteral("Ihre persönliche Zeitungsauswahl löschen?!")));
    settle(100);

    EXPECT_FALSE(boxSeen);
}

} // namespace
