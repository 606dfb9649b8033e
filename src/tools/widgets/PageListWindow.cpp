// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageListWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int RowHeight = 14;
constexpr int FontPixels = 11;
// The classic desktop's scroll-bar colour.
const QColor ScrollBarColour(200, 200, 200);

// Every row of the list has the same fixed height.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), RowHeight };
    }
};

QFont listFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(FontPixels);
    return font;
}

} // namespace

PageListWindow::PageListWindow(
    const QString &listName, const QString &listHint, const QString &caption, QSize outerSize, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , list_(new QListWidget(this))
{
    // An open list must not keep the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(caption);
    setAccessibleName(caption);
    resize(outerSize);

    list_->setObjectName(listName);
    list_->setToolTip(listHint);
    list_->setAccessibleName(listHint);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFont(listFont());
    list_->setItemDelegate(new FixedRowDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->viewport()->setCursor(Qt::PointingHandCursor);
    QPalette palette = list_->palette();
    palette.setColor(QPalette::Base, ScrollBarColour);
    list_->setPalette(palette);
    list_->hide();
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
}

bool PageListWindow::listShown() const
{
    return !list_->isHidden();
}

void PageListWindow::setEntries(const QStringList &entries)
{
    list_->clear();
    list_->addItems(entries);
}

void PageListWindow::clearEntries()
{
    list_->clear();
}

void PageListWindow::showList()
{
    list_->show();
    show();
    raise();
    activateWindow();
}

void PageListWindow::hideList()
{
    list_->hide();
    hide();
}

QString PageListWindow::firstSelectedEntry() const
{
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->isSelected())
            return list_->item(row)->text();
    }
    return {};
}

void PageListWindow::openSelectedEntry()
{
    const QString entry = firstSelectedEntry();
    if (!entry.isEmpty() && onOpenEntry)
        onOpenEntry(entry);
}

bool PageListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        listDoubleClicked();
    } else if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            listKeyPressed(QChar(13));
    }
    return QWidget::eventFilter(watched, event);
}

// A close from the program itself (the application quitting) goes through; refusing it would stop the quit.
void PageListWindow::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}
