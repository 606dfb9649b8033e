// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating list of the page's e-mail addresses; a double click or Enter hands the selected one to the
// desktop's mail program.

#include "PageListWindow.h"

class TForm5 : public PageListWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    QListWidget *ListBox3() const { return list(); }

    // Places the window in the bottom right-hand corner of the primary screen.
    void FormShow();
    void ListBox3DblClick();
    // Enter (character 13) opens the selected entry; other keys keep the list's own behaviour.
    void ListBox3KeyPress(QChar key);

protected:
    // The first showing ends centred on the screen, every later one in the corner FormShow chose.
    void showEvent(QShowEvent *event) override;
    void listDoubleClicked() override { ListBox3DblClick(); }
    void listKeyPressed(QChar key) override { ListBox3KeyPress(key); }

private:
    bool shownBefore_ = false;
};
