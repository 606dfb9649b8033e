// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageDialogWaiter.h"

#include "platform/SiteName.h"
#include "platform/WebBrowser.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

namespace {

using Kind = PageDialogRequest::Kind;

// The engine asks about leaving a page through confirm, with its own fixed text.
bool isLeaveQuestion(const QString &message)
{
    static const char english[] = "Are you sure you want to leave this page? Changes that you made may not be saved.";
    return message == QLatin1String(english) || message == QCoreApplication::translate("QWebEnginePage", english);
}

PageDialogRequest requestOf(Kind kind, const QUrl &origin, const QString &message)
{
    PageDialogRequest request;
    request.kind = kind;
    request.site = siteOf(origin, SiteForm::Host);
    request.message = message;
    return request;
}

} // namespace

void PageDialogWaiter::alert(const QUrl &origin, const QString &message)
{
    ask(requestOf(Kind::Alert, origin, message));
}

bool PageDialogWaiter::confirm(const QUrl &origin, const QString &message)
{
    if (isLeaveQuestion(message))
        return ask(requestOf(Kind::LeavePage, origin, QString())).accepted;
    return ask(requestOf(Kind::Confirm, origin, message)).accepted;
}

bool PageDialogWaiter::prompt(const QUrl &origin, const QString &message, const QString &proposed, QString *result)
{
    PageDialogRequest request = requestOf(Kind::Prompt, origin, message);
    request.defaultText = proposed;
    const PageDialogAnswer answer = ask(request);
    if (answer.accepted && result)
        *result = answer.text;
    return answer.accepted;
}

void PageDialogWaiter::askToPrint(const QUrl &origin, const std::function<void()> &print)
{
    // One question at a time: a page asking again while one is open gets no second one.
    if (!events_ || refusing_ || !afterWait_.empty() || wait_ || printQuestion_)
        return;
    const PageDialogRequest request = requestOf(Kind::Print, origin, QString());
    printQuestion_ = events_->PageDialogRequested(request, [this, print](const PageDialogAnswer &answer) {
        silenced_ = silenced_ || answer.silence;
        // The dialog is closed from the event loop, not from inside its own button.
        QTimer::singleShot(0, this, [this] { printQuestion_.reset(); });
        if (answer.accepted)
            print();
    });
}

void PageDialogWaiter::newPage()
{
    held_ = false;
    silenced_ = false;
}

PageDialogAnswer PageDialogWaiter::ask(const PageDialogRequest &request)
{
    // Only one dialog waits at a time; while the program is leaving the page or ending, none opens.
    if (!events_ || refusing_ || !afterWait_.empty() || wait_) {
        held_ = held_ || refusing_ || !afterWait_.empty();
        return PageDialogAnswer::unheard(request.kind);
    }
    // A print question still open makes way for the page's own question.
    closeOpen();
    // A dialog closed by the program, or one that never opened, answers as cancelled.
    PageDialogAnswer answer;
    bool answered = false;
    QEventLoop wait;
    wait_ = &wait;
    open_ = events_->PageDialogRequested(request, [&answer, &answered, &wait](const PageDialogAnswer &given) {
        answer = given;
        answered = true;
        wait.quit();
    });
    if (!answered && open_)
        wait.exec();
    wait_ = nullptr;
    open_.reset();
    silenced_ = silenced_ || answer.silence;
    if (!afterWait_.empty())
        QTimer::singleShot(0, this, &PageDialogWaiter::runCommandsAfterWait);
    return answer;
}

void PageDialogWaiter::afterDialog(std::function<void()> command)
{
    if (!wait_) {
        closeOpen();
        command();
        return;
    }
    afterWait_.push_back(std::move(command));
    closeOpen();
}

void PageDialogWaiter::refuseAll()
{
    refusing_ = true;
    closeOpen();
}

void PageDialogWaiter::closeOpen()
{
    held_ = held_ || open_ || printQuestion_;
    printQuestion_.reset();
    open_.reset();
    if (wait_)
        wait_->quit();
}

void PageDialogWaiter::runCommandsAfterWait()
{
    const std::vector<std::function<void()>> commands = std::exchange(afterWait_, {});
    for (const std::function<void()> &command : commands)
        command();
}
