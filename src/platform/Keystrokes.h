// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typing a key string into this program: the keys go to the control that has the keyboard focus in
// this program's active dialog, never to a window of another program.

#include <QString>

class Keystrokes {
public:
    virtual ~Keystrokes() = default;
    // Queues the keys of a key string (see KeySyntax.h). Without wait it returns at once, before any key
    // arrives; with wait it returns when the keys have been delivered or dropped. Returns false for a
    // malformed key string, of which no key is sent.
    virtual bool SendKeys(const QString &keys, bool wait) = 0;
};
