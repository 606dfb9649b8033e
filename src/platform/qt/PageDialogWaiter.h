// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Brings the page's dialogs (alert, confirm, prompt, leaving the page, printing) to the reader and holds the
// page until the answer comes. The dialogs cover the page only: the program stays usable, and any command of
// the program closes an open dialog as cancelled before it acts, so no page can keep the reader.

#include "browsing/PageDialogRule.h"
#include "platform/PageDialog.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class Dialogs;
class QEventLoop;
class QUrl;
class QWidget;

class PageDialogWaiter : public QObject {
    Q_OBJECT
public:
    // Without dialogs (a page nobody sees) every question gets the answer of a silenced page at once.
    void setDialogs(std::shared_ptr<Dialogs> dialogs, QWidget *view);

    // The engine's questions. Each returns once the reader answered or the dialog was closed.
    void alert(const QUrl &origin, const QString &message);
    bool confirm(const QUrl &origin, const QString &message);
    bool prompt(const QUrl &origin, const QString &message, const QString &proposed, QString *result);
    // Asks whether to print without holding the page; yes runs print.
    void askToPrint(const QUrl &origin, const std::function<void()> &print);

    // Another document is shown: its dialogs start afresh.
    void newPage();
    // The page holds a dialog open, was silenced, or asked while the program did not let it; a script of it
    // may be looping and would not let a new load in, nor its process end.
    bool pageHeld() const { return held_ || open_ != nullptr || printQuestion_ != nullptr || rule_.silenced(); }
    // Runs the command at once when no dialog waits; otherwise closes it as cancelled and runs the command as
    // soon as the engine has that answer.
    void afterDialog(std::function<void()> command);
    // The program ends: the open dialog closes as cancelled and every later question is answered at once.
    void refuseAll();

private:
    PageDialogAnswer ask(PageDialogRequest request);
    void closeOpen();
    void runCommandsAfterWait();

    std::shared_ptr<Dialogs> dialogs_;
    QPointer<QWidget> view_;
    PageDialogRule rule_;
    std::unique_ptr<OpenPageDialog> open_;
    // The question whether to print, which does not hold the page.
    std::unique_ptr<OpenPageDialog> printQuestion_;
    QEventLoop *wait_ = nullptr;
    bool refusing_ = false;
    bool held_ = false;
    // Commands of the program waiting for the engine to get the answer of a closed dialog.
    std::vector<std::function<void()>> afterWait_;
};
