// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontPagesProgress.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

FrontPagesProgress::FrontPagesProgress(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("FrontPagesProgress"));
    setWindowTitle(QStringLiteral("Titelseiten der Auswahl speichern"));
    setWindowModality(Qt::NonModal);
    LabelCount = new QLabel(this);
    LabelCount->setObjectName(QStringLiteral("LabelCount"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(QStringLiteral("Fortschritt"));
    auto *loadingLabel = new QLabel(QStringLiteral("Wird geladen:"), this);
    ListBoxTitles = new QListWidget(this);
    ListBoxTitles->setObjectName(QStringLiteral("ListBoxTitles"));
    ListBoxTitles->setAccessibleName(QStringLiteral("Titel, die geladen werden"));
    ListBoxTitles->setFocusPolicy(Qt::NoFocus);
    loadingLabel->setBuddy(ListBoxTitles);
    ButtonCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonCancel, &QPushButton::clicked, this, &FrontPagesProgress::cancelRequested);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelCount);
    layout->addWidget(ProgressBar1);
    layout->addWidget(loadingLabel);
    layout->addWidget(ListBoxTitles);
    layout->addWidget(ButtonCancel, 0, Qt::AlignRight);
    resize(360, 260);
}

void FrontPagesProgress::showProgress(const QString &countText, int ended, int total, const QStringList &loadingTitles)
{
    LabelCount->setText(countText);
    ProgressBar1->setRange(0, total);
    ProgressBar1->setValue(ended);
    ListBoxTitles->clear();
    ListBoxTitles->addItems(loadingTitles);
    // It belongs over the main window, as a window manager keeps it; without one the main window, raised
    // when the reader uses it, would hide it for good.
    if (isVisible())
        raise();
}

void FrontPagesProgress::closeEvent(QCloseEvent *event)
{
    emit cancelRequested();
    event->accept();
}
