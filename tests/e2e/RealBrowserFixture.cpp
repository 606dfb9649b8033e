// SPDX-License-Identifier: GPL-3.0-or-later
#include "RealBrowserFixture.h"

#include <QTest>
#include <QWidget>

// Hands the program files on to the folder, and fails the test when a shown window does not get
// exposed.
RealBrowserFixture::RealBrowserFixture(const std::vector<std::string> &programFiles)
    : folder_(programFiles)
{
}

void RealBrowserFixture::showOnScreen(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}
