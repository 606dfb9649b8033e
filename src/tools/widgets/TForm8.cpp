// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm8.h"

#include "roles/HandlerGuard.h"

#include <QKeyEvent>
#include <QListWidget>

namespace {

const QString ListHint = QStringLiteral("Anzeige der Seite per Doppelklick...");
constexpr QSize FormSize(549, 235);
constexpr QRect ListPlace(8, 3, 525, 190);

} // namespace

TForm8::TForm8(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Lesarium - OfflineSuchergebnis"));
    setAccessibleName(windowTitle());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    ListBox4 = new QListWidget(this);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    ListBox4->setGeometry(ListPlace);
    ListBox4->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    ListBox4->setFont(font);
    ListBox4->setStyleSheet(QStringLiteral("QListWidget { background: rgb(200, 200, 200); }"
                                           "QListWidget::item { height: 16px; }"));
    ListBox4->setCursor(Qt::PointingHandCursor);
    ListBox4->setToolTip(ListHint);
    ListBox4->setAccessibleName(ListHint);
    ListBox4->hide();
    resize(FormSize);

    connect(ListBox4, &QListWidget::itemClicked, this, [this] { run(&TForm8::ListBox4Click); });
    connect(ListBox4, &QListWidget::currentRowChanged, this, [this] { run(&TForm8::ListBox4Click); });
    ListBox4->viewport()->installEventFilter(this);
    ListBox4->installEventFilter(this);
}

void TForm8::showCentredOn(const QWidget *mainWindow)
{
    if (!isVisible() && mainWindow)
        move(mainWindow->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void TForm8::run(void (TForm8::*handler)())
{
    if (guard_)
        guard_->guard([this, handler] { (this->*handler)(); });
}

// The list keeps its distances to the window's right and bottom edges.
void TForm8::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ListBox4->resize(
        width() - (FormSize.width() - ListPlace.width()), height() - (FormSize.height() - ListPlace.height()));
}

bool TForm8::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox4->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        run(&TForm8::ListBox4DblClick);
    } else if (watched == ListBox4 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (guard_)
                guard_->guard([this] { ListBox4KeyPress(QChar(13)); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int TForm8::firstSelectedLine() const
{
    for (int i = 0; i < ListBox4->count(); ++i) {
        if (ListBox4->item(i)->isSelected())
            return i;
    }
    return -1;
}

void TForm8::ListBox4Click()
{
    const int line = ListBox4->currentRow();
    if (line >= 0 && host_)
        ListBox4->setToolTip(host_->resultPath(line));
}

void TForm8::ListBox4DblClick()
{
    const int line = firstSelectedLine();
    if (line >= 0 && host_)
        host_->openResult(line);
}

void TForm8::ListBox4KeyPress(QChar key)
{
    if (key == QChar(13))
        ListBox4DblClick();
}
