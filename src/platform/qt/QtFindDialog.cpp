// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtFindDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows a modeless window that holds the search text and reports a press of its find button
// through OnFind; it does no searching itself. Whoever handles OnFind can read the text with
// FindText. Closing only hides the window, so the text is still there at the next Execute.
QtFindDialog::QtFindDialog(QWidget *parent)
    : QDialog(parent)
    , text_(new QLineEdit(this))
    , findButton_(new QPushButton(QStringLiteral("&Weitersuchen"), this))
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(QStringLiteral("Suchen"));
    setAccessibleName(windowTitle());
    setModal(false);

    auto *label = new QLabel(QStringLiteral("Suchen &nach:"), this);
    // The buddy sends the label's Alt+N to the text field.
    label->setBuddy(text_);
    text_->setObjectName(QStringLiteral("FindText"));
    text_->setMaxLength(MaxTextLength);
    text_->setAccessibleName(QStringLiteral("Suchen nach"));
    text_->setToolTip(QStringLiteral("Der Text, der in den Offline-Seiten gesucht wird"));
    text_->setMinimumWidth(260);

    findButton_->setObjectName(QStringLiteral("FindNext"));
    findButton_->setDefault(true);
    // The field starts empty; textChanged below enables the button with the first character and
    // disables it again once the field is cleared.
    findButton_->setEnabled(false);
    findButton_->setAccessibleName(QStringLiteral("Weitersuchen"));
    auto *cancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    cancelButton->setAccessibleName(QStringLiteral("Abbrechen"));

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(text_);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(findButton_);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(text_, &QLineEdit::textChanged, this,
        [this](const QString &text) { findButton_->setEnabled(!text.isEmpty()); });
    connect(findButton_, &QPushButton::clicked, this, [this] {
        // With no OnFind set, a click does nothing.
        if (OnFind)
            OnFind();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
}

void QtFindDialog::Execute()
{
    show();
    // For a window already open show() changes nothing, so it is brought to the front here.
    raise();
    activateWindow();
    text_->setFocus();
    // Typing then replaces the text kept from the last search.
    text_->selectAll();
}

void QtFindDialog::CloseDialog()
{
    close();
}

bool QtFindDialog::isOpen() const
{
    return isVisible();
}

QString QtFindDialog::FindText() const
{
    return text_->text();
}
