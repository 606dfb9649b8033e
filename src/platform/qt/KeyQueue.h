// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keystrokes as synthetic Qt key events inside this program. Queued keys go out one per event-loop turn
// to the widget that has the focus in the active modal window at that moment, so keys queued just before
// a dialog opens land in that dialog. Without a modal window the queue waits a little and then drops its
// keys: they never reach the main window, and never another program.

#include "platform/KeySyntax.h"
#include "platform/Keystrokes.h"

#include <QObject>
#include <QQueue>
#include <QTimer>

class KeyQueue : public QObject, public Keystrokes {
    Q_OBJECT
public:
    // How long the queue waits for a modal window with a focused widget before it drops its keys.
    explicit KeyQueue(int patienceMs = 5000);

    bool SendKeys(const QString &keys, bool wait) override;
    bool isEmpty() const { return queue_.isEmpty(); }

private:
    void deliverNext();

    QQueue<KeyStroke> queue_;
    QTimer timer_;
    int patienceMs_;
    int waitedMs_ = 0;
};
