// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help programs' window: the table of contents beside the handbook's text, a find bar (Ctrl+F, F3 for
// the next hit) and larger or smaller text (Ctrl++, Ctrl+-, Ctrl+0).

#include "Handbook.h"

#include <QMainWindow>

#include <functional>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;

class HandbookWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HandbookWindow(const Handbook &handbook, QWidget *parent = nullptr);

    QTextBrowser *text() const { return text_; }
    QTreeWidget *contents() const { return contents_; }
    // The zoom steps away from the normal size.
    int zoom() const { return zoom_; }

    void openFind();
    // Looks for the find bar's text from the cursor on, forwards or backwards, and goes round once.
    bool findNext(bool backwards = false);
    void zoomBy(int steps);

private:
    void buildMenus();
    QWidget *buildFindBar();

    QTextBrowser *text_;
    QTreeWidget *contents_;
    QWidget *findBar_ = nullptr;
    QLineEdit *findText_ = nullptr;
    QLabel *findResult_ = nullptr;
    int zoom_ = 0;
};

// Entry of a help program: shows the handbook; "--maximized" among the arguments opens it maximised.
int runHandbook(int argc, char **argv, const std::function<Handbook()> &makeHandbook);
