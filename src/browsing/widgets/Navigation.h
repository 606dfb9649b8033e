#pragma once
// The main window's navigation: show, back, forward, reload, stop and restart, the browser's progress
// events, the page history they keep, and the command states each of them changes.

#include "browsing/PageHistory.h"

#include <QString>

class DialUp;
class TForm1;
class WebBrowser;

class Navigation {
public:
    // Which control gave the command; the variants differ in the states they change.
    enum class ShowVariant { ToolButton, MenuItem, Tree };
    enum class RestartVariant { ToolButton, MenuItem };

    Navigation(TForm1 &form, WebBrowser &browser, DialUp &dialUp);

    void show(ShowVariant variant);
    void back();
    void forward();
    void reload();
    void stop();
    void restart(RestartVariant variant);

    void addressChanged();
    void beforeNavigate();
    void navigateComplete();
    void documentComplete(const QString &url);

    PageHistory history;

private:
    void updateBackAndForward();
    void setPageToolsEnabled(bool enabled);

    TForm1 &form_;
    WebBrowser &browser_;
    DialUp &dialUp_;
};
