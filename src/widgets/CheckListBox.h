// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of items with tick boxes. Screen readers meet its rows as check items whose action "Toggle" ticks
// or unticks them, and hear each change of a tick (see CheckListAccessible).

#include <QListWidget>

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget *parent = nullptr);
};
