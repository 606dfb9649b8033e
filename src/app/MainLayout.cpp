// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainLayout.h"

#include <algorithm>

MainLayout MainLayout::arrange(QSize client, int treeWidth)
{
    MainLayout layout;
    const int width = client.width();
    const int height = client.height();
    const int maxTree = std::max(MinimumPaneWidth, width - SplitterWidth - MinimumPaneWidth);
    treeWidth = std::clamp(treeWidth, MinimumPaneWidth, maxTree);

    layout.toolBar = QRect(0, 0, width, ToolBarHeight);
    layout.pathPanel = QRect(0, height - PathPanelHeight, width, PathPanelHeight);
    layout.statusBar = QRect(0, layout.pathPanel.top() - StatusBarHeight, width, StatusBarHeight);
    const int paneTop = ToolBarHeight;
    const int paneHeight = std::max(0, layout.statusBar.top() - paneTop);
    layout.tree = QRect(0, paneTop, treeWidth, paneHeight);
    layout.splitter = QRect(treeWidth, paneTop, SplitterWidth, paneHeight);
    const int browserLeft = treeWidth + SplitterWidth;
    layout.browser = QRect(browserLeft, paneTop, std::max(0, width - browserLeft), paneHeight);
    return layout;
}
