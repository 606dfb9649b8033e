#include "MainToolBar.h"

#include "Pictures.h"
#include "widgets/ToolButtonLook.h"

#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include <array>
#include <limits>

namespace {

constexpr int ButtonWidth = 40;
constexpr int ButtonHeight = 31;
constexpr int ButtonTop = 3;

struct ButtonSpec {
    QToolButton *TForm1Controls::*member;
    const char *name;
    const char *hint;
    const char *themeIcon;
    QStyle::StandardPixmap fallbackIcon;
    bool enabledInDesign;
};

// Left to right; a group ends where the next separator stands.
const std::array<ButtonSpec, 18> Buttons = { {
    { &TForm1Controls::SpeedButton3, "SpeedButton3", "Anzeigen der ausgewählten Zeitung", "internet-news-reader",
        QStyle::SP_MediaPlay, false },
    { &TForm1Controls::SpeedButton1, "SpeedButton1", "eine Seite zurück", "go-previous", QStyle::SP_ArrowBack, false },
    { &TForm1Controls::SpeedButton4, "SpeedButton4", "eine Seite vor", "go-next", QStyle::SP_ArrowForward, false },
    { &TForm1Controls::SpeedButton7, "SpeedButton7", "Abbrechen des Anzeigevorgangs", "process-stop",
        QStyle::SP_BrowserStop, false },
    { &TForm1Controls::SpeedButton2, "SpeedButton2", "neu laden", "view-refresh", QStyle::SP_BrowserReload, false },
    { &TForm1Controls::SpeedButton5, "SpeedButton5", "Neustart", "go-home", QStyle::SP_DirHomeIcon, true },
    { &TForm1Controls::SpeedButton8, "SpeedButton8", "Die Offline-Seiten lesen...", "document-open",
        QStyle::SP_DialogOpenButton, true },
    { &TForm1Controls::SpeedButton6, "SpeedButton6", "Angezeigte Seite auf den PC herunterladen", "document-save",
        QStyle::SP_DialogSaveButton, false },
    { &TForm1Controls::SpeedButton18, "SpeedButton18", "angezeigte Webseite in die Zwischenablage kopieren...",
        "edit-copy", QStyle::SP_FileIcon, false },
    { &TForm1Controls::SpeedButton11, "SpeedButton11", "Drucken der aktuell angezeigten Seite", "document-print",
        QStyle::SP_ComputerIcon, false },
    { &TForm1Controls::SpeedButton13, "SpeedButton13", "Alle Links der aktuell angezeigten Seite anlisten...",
        "internet-web-browser", QStyle::SP_FileDialogListView, false },
    { &TForm1Controls::SpeedButton14, "SpeedButton14", "Alle Emailadressen der aktuell angezeigten Seite anlisten...",
        "internet-mail", QStyle::SP_FileDialogInfoView, false },
    { &TForm1Controls::SpeedButton16, "SpeedButton16", "Die aktuell angezeigte Seite durchsuchen...", "edit-find",
        QStyle::SP_FileDialogContentsView, false },
    { &TForm1Controls::SpeedButton17, "SpeedButton17", "In den Download-Seiten suchen...", "system-search",
        QStyle::SP_FileDialogDetailedView, false },
    { &TForm1Controls::SpeedButton12, "SpeedButton12", "Zur Zeitungsauswahlliste...", "x-office-address-book",
        QStyle::SP_FileDialogListView, true },
    { &TForm1Controls::SpeedButton15, "SpeedButton15", "Wenn vorhanden, wird die Online-Verbindung getrennt...",
        "network-offline", QStyle::SP_DriveNetIcon, true },
    { &TForm1Controls::SpeedButton9, "SpeedButton9", "Hilfe zum Programm...", "help-browser",
        QStyle::SP_DialogHelpButton, true },
    { &TForm1Controls::SpeedButton10, "SpeedButton10", "Sofortige Programmbeendigung", "system-log-out",
        QStyle::SP_DialogCloseButton, true },
} };

// Left edge of each button, and of each separator, in the window's client area.
constexpr std::array<int, 18> ButtonLeft
    = { 4, 44, 84, 124, 164, 204, 256, 296, 336, 376, 416, 456, 512, 552, 600, 648, 698, 738 };
constexpr std::array<int, 5> SeparatorLeft = { 248, 504, 594, 642, 690 };

QToolButton *makeButton(QWidget *panel, const ButtonSpec &design, int left)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(left, ButtonTop, ButtonWidth, ButtonHeight);
    setRaisedLook(button, false);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(Pictures::themed(design.themeIcon, design.fallbackIcon));
    button->setIconSize(QSize(22, 22));
    setHint(button, QString::fromUtf8(design.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(design.enabledInDesign);
    return button;
}

QWidget *makeSeparator(QWidget *surface, const char *name, int left)
{
    auto *separator = new QFrame(surface);
    separator->setObjectName(QString::fromLatin1(name));
    separator->setGeometry(left, 5, 4, 31);
    separator->setAutoFillBackground(true);
    QPalette palette = separator->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    separator->setPalette(palette);
    return separator;
}

} // namespace

void buildMainToolBar(QWidget *surface, TForm1Controls &controls)
{
    auto *panel = new QFrame(surface);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    controls.Panel2 = panel;

    for (std::size_t i = 0; i < Buttons.size(); ++i)
        controls.*(Buttons[i].member) = makeButton(panel, Buttons[i], ButtonLeft[i]);

    controls.Edit1 = new QLineEdit(panel);
    controls.Edit1->setObjectName(QStringLiteral("Edit1"));
    controls.Edit1->setVisible(false);
    // Page addresses can be far longer than a line edit's usual limit; a cut one would show another page.
    controls.Edit1->setMaxLength(std::numeric_limits<int>::max());

    controls.Panel3 = makeSeparator(surface, "Panel3", SeparatorLeft[0]);
    controls.Panel4 = makeSeparator(surface, "Panel4", SeparatorLeft[1]);
    controls.Panel5 = makeSeparator(surface, "Panel5", SeparatorLeft[2]);
    controls.Panel6 = makeSeparator(surface, "Panel6", SeparatorLeft[3]);
    controls.Panel7 = makeSeparator(surface, "Panel7", SeparatorLeft[4]);
}
