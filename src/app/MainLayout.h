// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's controls stand for a given client size and tree width.

#include <QRect>
#include <QSize>

struct MainLayout {
    static constexpr int ToolBarHeight = 38;
    static constexpr int SplitterWidth = 4;
    static constexpr int StatusBarHeight = 19;
    static constexpr int PathPanelHeight = 26;
    static constexpr int MinimumPaneWidth = 30;

    QRect toolBar;
    QRect tree;
    QRect splitter;
    QRect browser;
    QRect statusBar;
    QRect pathPanel;

    // The tree keeps its width while both panes keep at least MinimumPaneWidth pixels.
    static MainLayout arrange(QSize client, int treeWidth);
};
