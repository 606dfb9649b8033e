// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The personal selection editor: picks newspapers of the full catalogue for the personal catalogue.
// The handlers carry their given names; the command steps are the SelectionEditor's.

#include "catalogue/SelectionEditor.h"
#include "platform/Platform.h"

#include <QWidget>

#include <functional>

class QFrame;
class QListWidget;
class QListWidgetItem;
class QToolButton;

class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(const Platform &platform, SelectionEditor::Roles roles, QWidget *parent = nullptr);

    // The open command of the main window: rebuilds the list and shows the window in front.
    void open();

    SelectionEditor &selectionEditor() { return editor_; }

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();

    QFrame *Panel1 = nullptr; // tool bar
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    QListWidget *CheckListBox1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void connectHandlers();
    void guard(const std::function<void()> &body);
    void fillList();
    void showTicks();
    void itemTicked(QListWidgetItem *item);

    SelectionEditor editor_;
};
