// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The borderless title picture shown, centred on the screen, while the main window is being created.

#include <QSplashScreen>

class TSplashScreen : public QSplashScreen {
    Q_OBJECT
public:
    TSplashScreen();
    // Shows the picture and paints it at once, before the caller blocks the thread.
    void showAndPaint();
};
