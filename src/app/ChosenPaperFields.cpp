// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChosenPaperFields.h"

#include <QLabel>
#include <QLineEdit>

ChosenPaperFields::ChosenPaperFields(QLabel *Panel1, QLineEdit *Edit1)
    : Panel1_(Panel1)
    , Edit1_(Edit1)
{
}

QString ChosenPaperFields::pathText() const
{
    return Panel1_->text();
}

void ChosenPaperFields::setPathText(const QString &text)
{
    Panel1_->setText(text);
}

void ChosenPaperFields::resetPathText()
{
    Panel1_->setText(QStringLiteral("Keine Zeitung ausgewählt..."));
}

QString ChosenPaperFields::address() const
{
    return Edit1_->text();
}

void ChosenPaperFields::setAddress(const QString &address)
{
    Edit1_->setText(address);
}
