// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The German words of a page dialog: its title, the text above the answer, and its buttons.

#include "platform/PageDialog.h"

#include <QString>

struct PageDialogTexts {
    QString title;
    // Plain text, never markup: it may hold the page's own words.
    QString text;
    QString acceptButton;
    // Empty for a dialog with one button.
    QString cancelButton;

    static PageDialogTexts forRequest(const PageDialogRequest &request);
    // The tick offered from a page's second dialog on.
    static QString silenceTick();
};
