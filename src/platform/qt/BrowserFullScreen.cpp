// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserFullScreen.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace {

// The window of the full screen; closing it only leaves full screen.
class FullScreenFrame : public QWidget {
public:
    explicit FullScreenFrame(QWebEnginePage &page)
        : page_(page)
    {
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        page_.triggerAction(QWebEnginePage::ExitFullScreen);
    }

private:
    QWebEnginePage &page_;
};

} // namespace

BrowserFullScreen::BrowserFullScreen(QWebEnginePage &page, QWidget &view, QObject *parent)
    : QObject(parent)
    , page_(page)
    , view_(&view)
{
    page.settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(&page, &QWebEnginePage::fullScreenRequested, this, &BrowserFullScreen::onRequest);
}

BrowserFullScreen::~BrowserFullScreen()
{
    leave();
}

void BrowserFullScreen::onRequest(QWebEngineFullScreenRequest request)
{
    if (!view_) {
        request.reject();
        return;
    }
    request.accept();
    if (request.toggleOn())
        enter();
    else
        leave();
}

void BrowserFullScreen::enter()
{
    if (isOn())
        return;
    home_ = view_->parentWidget();
    homeGeometry_ = view_->geometry();
    frame_ = std::make_unique<FullScreenFrame>(page_);
    frame_->setObjectName(QStringLiteral("BrowserFullScreen"));
    frame_->setWindowTitle(QStringLiteral("Vollbild"));
    auto *layout = new QVBoxLayout(frame_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), frame_.get());
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { page_.triggerAction(QWebEnginePage::ExitFullScreen); });
    // Without a window manager the state alone leaves the window at its own size: it is given the screen too.
    if (QScreen *screen = view_->screen())
        frame_->setGeometry(screen->geometry());
    frame_->showFullScreen();
    frame_->activateWindow();
    view_->setFocus();
}

void BrowserFullScreen::leave()
{
    if (!isOn())
        return;
    if (view_ && home_) {
        view_->setParent(home_);
        view_->setGeometry(homeGeometry_);
        view_->show();
    }
    frame_.reset();
    if (home_) {
        home_->window()->activateWindow();
        if (view_)
            view_->setFocus();
    }
}
