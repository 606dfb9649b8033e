// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandbookWindow.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int LargestZoom = 12;
constexpr int SmallestZoom = -4;

} // namespace

HandbookWindow::HandbookWindow(const Handbook &handbook, QWidget *parent)
    : QMainWindow(parent)
    , text_(new QTextBrowser)
    , contents_(new QTreeWidget)
{
    setObjectName(QStringLiteral("HandbookWindow"));
    setWindowTitle(handbook.caption);

    for (const auto &[name, picture] : handbook.pictures)
        text_->document()->addResource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("bild:") + name), picture.pixmap(22, 22));
    text_->setObjectName(QStringLiteral("HandbookText"));
    text_->setAccessibleName(QStringLiteral("Handbuch"));
    text_->setOpenExternalLinks(false);
    text_->setHtml(handbook.html());

    contents_->setObjectName(QStringLiteral("HandbookContents"));
    contents_->setAccessibleName(QStringLiteral("Inhalt"));
    contents_->setHeaderLabel(QStringLiteral("Inhalt"));
    contents_->setRootIsDecorated(false);
    for (const HandbookChapter &chapter : handbook.chapters) {
        auto *item = new QTreeWidgetItem(contents_, { chapter.title });
        item->setData(0, Qt::UserRole, chapter.anchor);
    }
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            text_->scrollToAnchor(item->data(0, Qt::UserRole).toString());
    });

    auto *splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(text_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 240, 700 });
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter, 1);
    layout->addWidget(buildFindBar());
    setCentralWidget(central);
    buildMenus();
    resize(960, 700);
}

QWidget *HandbookWindow::buildFindBar()
{
    findBar_ = new QWidget;
    findBar_->setObjectName(QStringLiteral("FindBar"));
    auto *label = new QLabel(QStringLiteral("&Suchen:"));
    findText_ = new QLineEdit;
    findText_->setObjectName(QStringLiteral("FindText"));
    findText_->setAccessibleName(QStringLiteral("Suchen nach"));
    label->setBuddy(findText_);
    auto *next = new QPushButton(QStringLiteral("&Weitersuchen"));
    next->setObjectName(QStringLiteral("FindNext"));
    auto *previous = new QPushButton(QStringLiteral("&Zurück"));
    previous->setObjectName(QStringLiteral("FindPrevious"));
    auto *close = new QPushButton(QStringLiteral("Schließen"));
    close->setObjectName(QStringLiteral("CloseFind"));
    findResult_ = new QLabel;
    findResult_->setObjectName(QStringLiteral("FindResult"));

    auto *row = new QHBoxLayout(findBar_);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(label);
    row->addWidget(findText_, 1);
    row->addWidget(next);
    row->addWidget(previous);
    row->addWidget(findResult_, 1);
    row->addWidget(close);
    findBar_->hide();

    connect(findText_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(close, &QPushButton::clicked, findBar_, &QWidget::hide);
    return findBar_;
}

void HandbookWindow::buildMenus()
{
    const auto add
        = [this](QMenu *menu, const QString &name, const QString &caption, const QKeySequence &keys, auto slot) {
              QAction *action = menu->addAction(caption);
              action->setObjectName(name);
              action->setShortcut(keys);
              connect(action, &QAction::triggered, this, slot);
              return action;
          };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Datei"));
    add(file, QStringLiteral("closeHelp"), QStringLiteral("&Schließen"), QKeySequence(Qt::CTRL | Qt::Key_W),
        [this] { close(); });
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    add(edit, QStringLiteral("findInHelp"), QStringLiteral("&Suchen..."), QKeySequence(Qt::CTRL | Qt::Key_F),
        [this] { openFind(); });
    add(edit, QStringLiteral("findNextInHelp"), QStringLiteral("&Weitersuchen"), QKeySequence(Qt::Key_F3),
        [this] { findNext(); });
    QMenu *view = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    QAction *larger = add(view, QStringLiteral("zoomInHelp"), QStringLiteral("Schrift &größer"),
        QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { zoomBy(1); });
    // Ctrl and the = key is Ctrl++ without the shift key on many keyboards.
    larger->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    add(view, QStringLiteral("zoomOutHelp"), QStringLiteral("Schrift &kleiner"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
        [this] { zoomBy(-1); });
    add(view, QStringLiteral("zoomResetHelp"), QStringLiteral("&Normale Größe"), QKeySequence(Qt::CTRL | Qt::Key_0),
        [this] { zoomBy(-zoom_); });
}

void HandbookWindow::openFind()
{
    findBar_->show();
    findText_->setFocus();
    findText_->selectAll();
}

bool HandbookWindow::findNext(bool backwards)
{
    const QString wanted = findText_->text();
    if (wanted.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = text_->find(wanted, flags);
    if (!found) {
        // Go round once: from the other end of the handbook.
        QTextCursor cursor = text_->textCursor();
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        text_->setTextCursor(cursor);
        found = text_->find(wanted, flags);
    }
    findResult_->setText(found ? QString() : QStringLiteral("„%1“ kommt im Handbuch nicht vor.").arg(wanted));
    return found;
}

void HandbookWindow::zoomBy(int steps)
{
    const int target = std::clamp(zoom_ + steps, SmallestZoom, LargestZoom);
    if (target > zoom_)
        text_->zoomIn(target - zoom_);
    else if (target < zoom_)
        text_->zoomOut(zoom_ - target);
    zoom_ = target;
}

int runHandbook(int argc, char **argv, const std::function<Handbook()> &makeHandbook)
{
    QApplication app(argc, argv);
    HandbookWindow window(makeHandbook());
    if (app.arguments().contains(QStringLiteral("--maximized"))) {
        // Without a window manager nothing maximises the window, so it takes the screen's size itself.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    } else
        window.show();
    return app.exec();
}
