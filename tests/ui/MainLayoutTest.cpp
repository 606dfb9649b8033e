// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window's controls stand as the window and the tree width change.

#include "app/MainLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(MainLayout, TreeKeepsItsWidthWhileBothPanesFit)
{
    const struct {
        const char *name;
        QSize client;
        int treeWidth;
        int expectedTree;
    } cases[] = {
        { "designed", { 800, 538 }, 218, 218 },
        { "dragged wider", { 800, 538 }, 400, 400 },
        { "dragged past the right edge", { 800, 538 }, 900, 800 - 4 - 30 },
        { "dragged past the left edge", { 800, 538 }, -50, 30 },
        { "tiny window", { 40, 100 }, 218, 30 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const MainLayout layout = MainLayout::arrange(c.client, c.treeWidth);
        EXPECT_EQ(layout.tree.width(), c.expectedTree);
        EXPECT_EQ(layout.splitter.left(), layout.tree.right() + 1);
        EXPECT_EQ(layout.browser.left(), layout.splitter.right() + 1);
        EXPECT_EQ(layout.browser.right(), c.client.width() - 1);
        EXPECT_EQ(layout.pathPanel.bottom(), c.client.height() - 1);
        EXPECT_EQ(layout.statusBar.bottom() + 1, layout.pathPanel.top());
        EXPECT_GE(layout.tree.height(), 0);
    }
}

} // namespace
