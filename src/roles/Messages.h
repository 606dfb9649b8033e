// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes for the reader, returning once the reader closed them.

#include <QString>

class QWidget;

class Messages {
public:
    virtual ~Messages() = default;
    // Over the owner; over the main window when none is given.
    virtual void inform(QWidget *owner, const QString &text) = 0;
};
