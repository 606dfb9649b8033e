// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A video's (or any element's) request for the whole screen: the browser view moves into a window of its own
// that covers the screen, and back into the main window when the page leaves full screen or the reader
// presses Escape, which in full screen does nothing else.

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

class QWebEngineFullScreenRequest;
class QWebEnginePage;

class BrowserFullScreen : public QObject {
    Q_OBJECT
public:
    BrowserFullScreen(QWebEnginePage &page, QWidget &view, QObject *parent);
    // Puts the view back into its window.
    ~BrowserFullScreen() override;

    bool isOn() const { return frame_ != nullptr; }

private:
    void onRequest(QWebEngineFullScreenRequest request);
    void enter();
    void leave();

    QWebEnginePage &page_;
    QPointer<QWidget> view_;
    QPointer<QWidget> home_;
    QRect homeGeometry_;
    std::unique_ptr<QWidget> frame_;
};
