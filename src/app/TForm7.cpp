// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm7.h"

#include "ProgramFont.h"
#include "platform/DialUp.h"
#include "program/ExitFlagFile.h"
#include "roles/HandlerGuard.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 689;
constexpr int ClientHeight = 112;

} // namespace

TForm7::TForm7(DialUp &dialUp, UserFiles userFiles, HandlerGuard &guard, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , dialUp_(dialUp)
    , userFiles_(std::move(userFiles))
    , guard_(guard)
{
    buildWindow();
    connect(Button1, &QPushButton::clicked, this, [this] { guard_.guard([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { guard_.guard([this] { Button2Click(); }); });
}

void TForm7::buildWindow()
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Lesarium - Internetverbindung trennen"));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(programFont(11));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);

    Label1 = new QLabel(QStringLiteral("Möchten Sie auch die aktuelle Internet-Verbindung trennen ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(programFont(13, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 10, ClientWidth, 20);

    Label2 = new QLabel(QStringLiteral("... sinnvoll bei Einsatz einer DFÜ-Verbindung!"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(programFont(11, true));
    Label2->setGeometry(16, 38, 400, 18);

    const QString boxHint = QStringLiteral("Hier eine Markierung und dieses Fenster erscheint nicht mehr...");
    CheckBox1 = new QCheckBox(QStringLiteral("Dieses Fenster nicht mehr zeigen... "), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(boxHint);
    CheckBox1->setAccessibleDescription(boxHint);
    CheckBox1->setCursor(Qt::PointingHandCursor);
    CheckBox1->setGeometry(16, 76, 300, 22);

    Button1 = makeButton("Button1", QStringLiteral("&J a"), QStringLiteral("Ja"),
        QStringLiteral("Die Internetverbindung wird getrennt und die Lesarium beendet..."), 436);
    Button2 = makeButton("Button2", QStringLiteral("&N e i n"), QStringLiteral("Nein"),
        QStringLiteral("Die Internetverbindung bleibt bestehen und die Lesarium wird beendet..."), 564);
}

// Neither answer is the default: Enter must not pick one by accident.
QPushButton *TForm7::makeButton(
    const char *name, const QString &caption, const QString &spoken, const QString &hint, int left)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setStyleHint(QFont::SansSerif);
    verdana.setPixelSize(12);
    verdana.setBold(true);
    button->setFont(verdana);
    button->setToolTip(hint);
    button->setAccessibleName(spoken);
    button->setAccessibleDescription(hint);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(left, 72, 112, 28);
    return button;
}

void TForm7::ShowModal(const QWidget *mainForm)
{
    if (mainForm)
        move(mainForm->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}

void TForm7::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activateWindow();
}

void TForm7::Button1Click()
{
    dialUp_.InternetAutodialHangup(0);
    writeFlagAndClose();
}

void TForm7::Button2Click()
{
    writeFlagAndClose();
}

// A flag file that cannot be written leaves the question open; unticking the box lets it close.
void TForm7::writeFlagAndClose()
{
    if (CheckBox1->isChecked())
        ExitFlagFile::write(userFiles_);
    accept();
}
