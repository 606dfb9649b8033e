// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm5.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace {

QRect screenRect()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

TForm5::TForm5(QWidget *parent)
    : PageListWindow(QStringLiteral("ListBox3"),
        QStringLiteral("Der Email-Client wird per Doppelklick mit selektierter Adresse gestartet..."),
        QStringLiteral("Lesarium - Email-Liste der aktuellen Webseite"), QSize(525, 202), parent)
{
    setObjectName(QStringLiteral("Form5"));
}

void TForm5::showEvent(QShowEvent *event)
{
    PageListWindow::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
    if (shownBefore_)
        return;
    shownBefore_ = true;
    move(screenRect().center() - frameGeometry().center() + pos());
}

// The full screen counts, task bar included.
void TForm5::FormShow()
{
    const QRect screen = screenRect();
    const QSize outer = frameGeometry().size();
    move(screen.left() + screen.width() - outer.width(), screen.top() + screen.height() - outer.height());
}

void TForm5::ListBox3DblClick()
{
    openSelectedEntry();
}

void TForm5::ListBox3KeyPress(QChar key)
{
    if (key == QChar(13))
        openSelectedEntry();
}
