// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modeless find dialog: the user types a text and asks for it to be found; the dialog stays open meanwhile.

#include <QString>

#include <functional>

class FindDialog {
public:
    static constexpr int MaxTextLength = 255;

    virtual ~FindDialog() = default;
    // Shows the dialog, or brings it to the front when it is open already.
    virtual void Execute() = 0;
    virtual void CloseDialog() = 0;
    virtual bool isOpen() const = 0;
    // The text typed into the dialog, at most MaxTextLength characters.
    virtual QString FindText() const = 0;

    // Runs when the user presses the dialog's find button.
    std::function<void()> OnFind;
};
