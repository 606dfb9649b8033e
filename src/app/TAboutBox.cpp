// SPDX-License-Identifier: GPL-3.0-or-later
#include "TAboutBox.h"

#include "MakerAddresses.h"
#include "Pictures.h"
#include "ProgramFont.h"
#include "platform/Shell.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int ClientWidth = 407;
constexpr int ClientHeight = 383;
const QColor Navy(0, 0, 128);

const QStringList Features = {
    QStringLiteral("Zeitungen nach Land, Region und Titel geordnet"),
    QStringLiteral("Seiten offline speichern, lesen und durchsuchen"),
    QStringLiteral("Links und Emailadressen einer Seite anlisten"),
    QStringLiteral("Eine eigene Zeitungsauswahl zusammenstellen"),
};

// The mail link: the address and a subject line, not encoded further.
QString mailTarget()
{
    return QStringLiteral("mailto:") + QString::fromUtf8(AuthorMailAddress)
        + QStringLiteral("?subject=Zur Lesarium ...");
}

} // namespace

TAboutBox::TAboutBox(std::shared_ptr<Shell> shell, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , shell_(std::move(shell))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Lesarium"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(programFont(11));
    buildPanel();

    const int width = ClientWidth - 22;
    Button1 = makeButton("Button1", QStringLiteral("&Homepage - ") + QString::fromUtf8(HomepageAddress),
        QStringLiteral("Die Homepage der Lesarium besuchen..."), QRect(11, 226, width, 27));
    Button3 = makeButton("Button3", QStringLiteral("&Produktseite - ") + QString::fromUtf8(ProductPageAddress),
        QStringLiteral("Die spezielle Produktseite der Lesarium besuchen..."), QRect(11, 259, width, 27));
    Button2 = makeButton("Button2", QStringLiteral("&Email - ") + QString::fromUtf8(AuthorMailAddress),
        QStringLiteral("eine Email an den Autor der Lesarium..."), QRect(11, 292, width, 27));
    OKButton = makeButton(
        "OKButton", QStringLiteral("&OK"), QStringLiteral("Fenster schließen..."), QRect(316, 341, 80, 29));
    OKButton->setCursor(Qt::ArrowCursor);
    OKButton->setDefault(true);

    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    connect(Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TAboutBox::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TAboutBox::Button2Click);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(ClientWidth / 2, ClientHeight / 2));
}

void TAboutBox::buildPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(11, 8, 385, 208);
    Panel1 = panel;

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(Pictures::titlePicture());
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setGeometry(10, 10, 129, 70);
    ProgramIcon->setAccessibleName(QStringLiteral("Bild der Lesarium"));

    ProductName = makeLabel("ProductName", QStringLiteral("Lesarium 1.5 "), QRect(152, 14, 220, 20), true);
    Version = makeLabel(
        "Version", QStringLiteral("deutschsprachige Zeitungen... Weltweit !"), QRect(152, 38, 220, 40), false);
    Version->setWordWrap(true);
    Label3 = makeLabel("Label3", QStringLiteral("Was die Lesarium kann:"), QRect(10, 90, 365, 18), true);

    ListBox1 = new QListWidget(panel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(Features);
    ListBox1->setEnabled(false);
    ListBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette face = ListBox1->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    face.setColor(QPalette::Disabled, QPalette::Base, face.color(QPalette::Button));
    // Disabled, yet its lines are there to be read.
    face.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
    ListBox1->setPalette(face);
    ListBox1->setGeometry(10, 112, 365, 84);
    ListBox1->setAccessibleName(Features.join(u' '));
}

QLabel *TAboutBox::makeLabel(const char *name, const QString &text, QRect geometry, bool navy)
{
    auto *label = new QLabel(text, Panel1);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(programFont(11, true));
    if (navy) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Navy);
        label->setPalette(palette);
    }
    label->setGeometry(geometry);
    return label;
}

QPushButton *TAboutBox::makeButton(const char *name, const QString &caption, const QString &hint, QRect geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

void TAboutBox::OKButtonClick()
{
    hide();
}

void TAboutBox::Button1Click()
{
    shell_->openAddress(QString::fromUtf8(HomepageAddress));
}

void TAboutBox::Button3Click()
{
    shell_->openAddress(QString::fromUtf8(ProductPageAddress));
}

void TAboutBox::Button2Click()
{
    shell_->openAddress(mailTarget());
}
