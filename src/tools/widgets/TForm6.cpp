// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm6.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

TForm6::TForm6(QWidget *parent)
    : PageListWindow(QStringLiteral("ListBox2"), QStringLiteral("Ausführen des Links per Doppelklick..."),
        QStringLiteral("Lesarium - Linkübersicht der aktuellen Webseite"), QSize(653, 250), parent)
{
    setObjectName(QStringLiteral("Form6"));
}

// Its frame is known only once shown; from then on the window stays where the user puts it.
void TForm6::showEvent(QShowEvent *event)
{
    PageListWindow::showEvent(event);
    if (event->spontaneous() || shownBefore_)
        return;
    shownBefore_ = true;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - frameGeometry().center() + pos());
}

void TForm6::ListBox2DblClick()
{
    openSelectedEntry();
}

void TForm6::ListBox2KeyPress(QChar key)
{
    if (key == QChar(13))
        openSelectedEntry();
}
