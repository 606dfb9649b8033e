// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chosen newspaper as the main window shows and holds it: its tree path in the bottom panel (Panel1) and
// its address in the hidden address field (Edit1), whose change handler runs when the address changes.

#include <QString>

class ChosenPaper {
public:
    virtual ~ChosenPaper() = default;
    virtual QString pathText() const = 0;
    virtual void setPathText(const QString &text) = 0;
    // No newspaper chosen: "Keine Zeitung ausgewählt...".
    virtual void resetPathText() = 0;
    virtual QString address() const = 0;
    virtual void setAddress(const QString &address) = 0;
};
