// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm2.h"

#include "platform/Ansi.h"
#include "roles/HandlerGuard.h"
#include "widgets/CheckListBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ToolBarHeight = 41;
constexpr int ItemHeight = 17;

// Rows of one fixed height, whatever the font asks for.
class FixedRowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), ItemHeight };
    }
};

// A monospaced font, so that the padded fields of the items stand in three columns.
QFont listFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace") });
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}

QToolButton *makeButton(
    QWidget *panel, const char *name, const char *hint, const char *themeIcon, QStyle::StandardPixmap fallbackIcon)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(40, 31);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(themeIcon), panel->style()->standardIcon(fallbackIcon)));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(QString::fromUtf8(hint));
    button->setAccessibleName(QString::fromUtf8(hint));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TForm2::TForm2(const Platform &platform, SelectionEditor::Roles roles, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , editor_(platform.programDirectory, platform.userFiles(), roles, *platform.dialogs, *platform.shell, this)
{
    buildWindow();
    connectHandlers();
}

void TForm2::buildWindow()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Lesarium 1.5 - Auswahl Ihrer bevorzugten Zeitungen..."));
    setBackground(this, QColor(192, 192, 192));
    // A window beside the main one: it must not keep the program running once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setFixedHeight(ToolBarHeight);
    setBackground(Panel1, QColor(192, 192, 192));
    SpeedButton1 = makeButton(
        Panel1, "SpeedButton1", "Aktuelle Markierungen speichern...", "document-save", QStyle::SP_DialogSaveButton);
    SpeedButton2 = makeButton(
        Panel1, "SpeedButton2", "Alle markieren / demarkieren ...", "edit-select-all", QStyle::SP_DialogApplyButton);
    SpeedButton3
        = makeButton(Panel1, "SpeedButton3", "Alle Demarkieren...", "edit-clear", QStyle::SP_DialogResetButton);
    SpeedButton4
        = makeButton(Panel1, "SpeedButton4", "Persönliche Datei löschen!", "edit-delete", QStyle::SP_TrashIcon);
    SpeedButton5
        = makeButton(Panel1, "SpeedButton5", "Hilfetextanzeige...", "help-browser", QStyle::SP_DialogHelpButton);
    SpeedButton6 = makeButton(
        Panel1, "SpeedButton6", "Schließen dieses Fensters!", "window-close", QStyle::SP_DialogCloseButton);
    auto *buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(4, 3, 4, 3);
    buttons->setSpacing(0);
    for (QToolButton *button : { SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4 })
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(SpeedButton5);
    buttons->addWidget(SpeedButton6);

    CheckListBox1 = new CheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setFont(listFont());
    CheckListBox1->setItemDelegate(new FixedRowHeight(CheckListBox1));
    CheckListBox1->setUniformItemSizes(true);
    CheckListBox1->setCursor(Qt::PointingHandCursor);
    const QString listHint = QStringLiteral("Markieren Sie die gewünschten Zeitungen per Mausklick ...");
    CheckListBox1->setToolTip(listHint);
    CheckListBox1->setAccessibleName(listHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(CheckListBox1);

    resize(708, 480);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

void TForm2::connectHandlers()
{
    const std::pair<QToolButton *, void (TForm2::*)()> handlers[] = {
        { SpeedButton1, &TForm2::SpeedButton1Click },
        { SpeedButton2, &TForm2::SpeedButton2Click },
        { SpeedButton3, &TForm2::SpeedButton3Click },
        { SpeedButton4, &TForm2::SpeedButton4Click },
        { SpeedButton5, &TForm2::SpeedButton5Click },
        { SpeedButton6, &TForm2::SpeedButton6Click },
    };
    for (const auto &[button, handler] : handlers)
        connect(
            button, &QToolButton::clicked, this, [this, handler] { guard([this, handler] { (this->*handler)(); }); });
    connect(CheckListBox1, &QListWidget::itemChanged, this,
        [this](QListWidgetItem *item) { guard([this, item] { itemTicked(item); }); });
}

void TForm2::guard(const std::function<void()> &body)
{
    editor_.guard().guard(body);
}

void TForm2::open()
{
    editor_.open();
    fillList();
    show();
    raise();
    activateWindow();
}

void TForm2::fillList()
{
    const QSignalBlocker blocker(CheckListBox1);
    CheckListBox1->clear();
    for (const PersonalSelection::Item &entry : editor_.selection().items()) {
        auto *item = new QListWidgetItem(Ansi::toUnicode(entry.text), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void TForm2::showTicks()
{
    const QSignalBlocker blocker(CheckListBox1);
    const auto &items = editor_.selection().items();
    for (int row = 0; row < CheckListBox1->count(); ++row)
        CheckListBox1->item(row)->setCheckState(
            items[static_cast<std::size_t>(row)].ticked ? Qt::Checked : Qt::Unchecked);
}

void TForm2::itemTicked(QListWidgetItem *item)
{
    editor_.selection().setTicked(
        static_cast<std::size_t>(CheckListBox1->row(item)), item->checkState() == Qt::Checked);
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window is no showing of the editor.
    if (!event->spontaneous())
        guard([this] { FormShow(); });
}

void TForm2::FormShow()
{
    if (!editor_.personalCatalogueExists())
        SpeedButton4->setEnabled(false);
}

void TForm2::SpeedButton1Click()
{
    if (editor_.save())
        SpeedButton4->setEnabled(true);
}

void TForm2::SpeedButton2Click()
{
    editor_.selection().invert();
    showTicks();
}

void TForm2::SpeedButton3Click()
{
    editor_.selection().clear();
    showTicks();
}

void TForm2::SpeedButton4Click()
{
    if (!editor_.deletePersonalCatalogue())
        return;
    showTicks();
    SpeedButton4->setEnabled(false);
}

void TForm2::SpeedButton5Click()
{
    editor_.showHelp();
}

void TForm2::SpeedButton6Click()
{
    hide();
}
