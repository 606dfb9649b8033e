// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds the page while its question (alert, confirm, prompt, leaving the page) waits for the reader's answer,
// which comes through the browser's events, and asks whether to print without holding it. The program stays
// usable meanwhile, and any command of the program closes an open dialog as cancelled before it acts, so no
// page can keep the reader.

#include "platform/PageDialog.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QUrl;
class WebBrowserEvents;

class PageDialogWaiter : public QObject {
    Q_OBJECT
public:
    // Without events (a page nobody sees) every question gets the unheard answer at once.
    void setEvents(WebBrowserEvents *events) { events_ = events; }

    // The engine's questions. Each returns once the reader answered or the dialog was closed.
    void alert(const QUrl &origin, const QString &message);
    bool confirm(const QUrl &origin, const QString &message);
    bool prompt(const QUrl &origin, const QString &message, const QString &proposed, QString *result);
    // Asks whether to print without holding the page; yes runs print.
    void askToPrint(const QUrl &origin, const std::function<void()> &print);

    // Another document is shown: it is neither held nor silenced.
    void newPage();
    // The page holds a dialog open, was silenced, or asked while the program did not let it; a script of it
    // may be looping and would not let a new load in, nor its process end.
    bool pageHeld() const { return held_ || open_ != nullptr || printQuestion_ != nullptr || silenced_; }
    // Runs the command at once when no dialog waits; otherwise closes it as cancelled and runs the command as
    // soon as the engine has that answer.
    void afterDialog(std::function<void()> command);
    // The program ends: the open dialog closes as cancelled and every later question is answered at once.
    void refuseAll();

private:
    PageDialogAnswer ask(const PageDialogRequest &request);
    void closeOpen();
    void runCommandsAfterWait();

    WebBrowserEvents *events_ = nullptr;
    std::unique_ptr<OpenPageDialog> open_;
    // The question whether to print, which does not hold the page.
    std::unique_ptr<OpenPageDialog> printQuestion_;
    QEventLoop *wait_ = nullptr;
    bool refusing_ = false;
    bool held_ = false;
    // The reader ticked the page quiet: its answers now come at once, with no reader to slow a loop of it.
    bool silenced_ = false;
    // Commands of the program waiting for the engine to get the answer of a closed dialog.
    std::vector<std::function<void()>> afterWait_;
};
