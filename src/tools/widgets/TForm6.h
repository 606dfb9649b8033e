// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The floating list of the page's web links; a double click or Enter opens the selected link.

#include "PageListWindow.h"

class TForm6 : public PageListWindow {
    Q_OBJECT
public:
    // Created hidden; shown centred on the screen the first time, and where the user moves it, it stays.
    explicit TForm6(QWidget *parent = nullptr);

    QListWidget *ListBox2() const { return list(); }

    void ListBox2DblClick();
    // Enter (character 13) opens the selected link; other keys keep the list's own behaviour.
    void ListBox2KeyPress(QChar key);

protected:
    void showEvent(QShowEvent *event) override;
    void listDoubleClicked() override { ListBox2DblClick(); }
    void listKeyPressed(QChar key) override { ListBox2KeyPress(key); }

private:
    bool shownBefore_ = false;
};
