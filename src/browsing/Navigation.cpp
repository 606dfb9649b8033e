// SPDX-License-Identifier: GPL-3.0-or-later
#include "Navigation.h"

#include "browsing/AddressRule.h"
#include "browsing/ConnectionFailure.h"
#include "browsing/LoadStatusText.h"
#include "platform/DialUp.h"
#include "platform/Shell.h"
#include "platform/WebBrowser.h"
#include "roles/BrowserFocus.h"
#include "roles/ChosenPaper.h"
#include "roles/CommandStates.h"
#include "roles/Session.h"
#include "roles/StatusLine.h"

namespace {

const QString Searching = QStringLiteral("Suchen ... suchen ... suchen ...");
const QString Found = QStringLiteral("Gefunden! ... Ladevorgang läuft ... läuft ...");
const QString LoginCancelled
    = QStringLiteral("Seite konnte nicht geladen werden: Die Anmeldung wurde "
                     "abgebrochen; ohne Benutzername und Passwort zeigt die Website die Seite nicht.");

} // namespace

Navigation::Navigation(Roles roles, QWidget *window, WebBrowser &browser, DialUp &dialUp, Shell &shell)
    : roles_(roles)
    , window_(window)
    , browser_(browser)
    , dialUp_(dialUp)
    , shell_(shell)
{
}

void Navigation::show(ShowVariant variant)
{
    const QString address = roles_.paper.address();
    if (address.isEmpty())
        return;
    shownPaper_ = roles_.paper.pathText();
    awaitingPaper_ = true;
    history.reset();
    if (variant != ShowVariant::MenuItem) {
        setEnabled(Command::Back, false);
        setEnabled(Command::Forward, false);
    }
    dialUp_.InternetAutodial(DialUp::ForceOnline, window_);
    roles_.session.setConnectionOpened(true);
    browser_.setOffline(false);
    browser_.Navigate(address);
    roles_.focus.focusBrowser();
    if (variant == ShowVariant::Tree)
        setEnabled(Command::Show, true);
    else
        setEnabled(Command::Stop, true);
    setEnabled(Command::Reload, true);
}

void Navigation::back()
{
    awaitingPaper_ = false;
    if (history.requestBack())
        browser_.GoBack();
}

void Navigation::forward()
{
    awaitingPaper_ = false;
    if (history.requestForward())
        browser_.GoForward();
}

void Navigation::reload()
{
    awaitingPaper_ = false;
    history.reload();
    browser_.Refresh2(1);
}

// The same whichever control and whatever the load had reached: the status line stays empty, and the page
// then on screen is complete. A load stopped before it showed its document leaves the previous page, which
// the history still points at; one stopped later completes and counts as the browser's history does.
void Navigation::stop()
{
    settledStatus_.clear();
    roles_.status.showStatus(QString());
    stopped_ = true;
    browser_.Stop();
    if (browser_.ReadyState() != WebBrowser::ReadyStateComplete)
        return;
    history.loadStopped();
    setPageToolsEnabled(true);
    setEnabled(Command::SearchOnPage, true);
}

void Navigation::restart(RestartVariant variant)
{
    awaitingPaper_ = false;
    history.reset();
    setEnabled(Command::Stop, false);
    setEnabled(Command::Reload, false);
    setEnabled(Command::Back, false);
    setEnabled(Command::Forward, false);
    if (variant == RestartVariant::ToolButton)
        setEnabled(Command::Show, true);
    setEnabled(Command::Download, false);
    setEnabled(Command::Copy, false);
    setEnabled(Command::Print, false);
    roles_.window.closeListButtons();
    setEnabled(Command::LinkList, false);
    setEnabled(Command::MailList, false);
    roles_.session.setConnectionOpened(false);
    browser_.setRegisterAsBrowser(true);
    browser_.setOffline(false);
    roles_.window.collapseCatalogue();
    roles_.paper.resetPathText();
}

void Navigation::addressChanged()
{
    const bool web = AddressRule::isWebAddress(roles_.paper.address());
    setEnabled(Command::Show, web);
    setEnabled(Command::Stop, web);
}

void Navigation::beforeNavigate()
{
    stopped_ = false;
    notShownReason_.clear();
    roles_.status.showStatus(Searching);
    setPageToolsEnabled(false);
}

void Navigation::navigateComplete()
{
    stopped_ = false;
    roles_.status.showStatus(Found);
    setEnabled(Command::Stop, true);
    setEnabled(Command::Reload, true);
    // A page is on screen from now on: restart and failed loads leave one there.
    setEnabled(Command::Zoom, true);
}

void Navigation::documentComplete(const QString &url)
{
    bool paperNotReached = false;
    if (browser_.ReadyState() == WebBrowser::ReadyStateComplete) {
        paperNotReached = awaitingPaper_ && !stopped_ && notShownReason_.isEmpty()
            && failedForWantOfConnection(browser_.loadResult());
        awaitingPaper_ = false;
        if (browser_.Offline()) {
            dialUp_.InternetAutodialHangup(0);
            roles_.session.setConnectionOpened(false);
        }
        setEnabled(Command::Download, true);
        if (browser_.isReloading())
            history.reloadCompleted();
        else
            history.documentCompleted();
        // Counting and command states are those of any completed page; only the status line tells a failure.
        settledStatus_ = stopped_       ? QString()
            : notShownReason_.isEmpty() ? loadStatusText(browser_.loadResult())
                                        : notShownReason_;
        roles_.status.showStatus(settledStatus_);
        stopped_ = false;
        notShownReason_.clear();
        setPageToolsEnabled(true);
        setEnabled(Command::SearchOnPage, true);
    }
    updateBackAndForward();
    roles_.paper.setAddress(url);
    if (paperNotReached)
        roles_.window.paperNotReached(shownPaper_);
}

// Mail links go to the desktop's mail program; other foreign addresses are not handed out of the program.
void Navigation::foreignAddress(const QString &url)
{
    if (url.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        shell_.openAddress(url);
}

// A link to a file the browser cannot show, an empty answer or a stop before anything came: the page on screen
// is still there, complete, with its status text and its tools.
void Navigation::navigateAbandoned()
{
    awaitingPaper_ = false;
    roles_.status.showStatus(settledStatus_);
    if (browser_.ReadyState() != WebBrowser::ReadyStateComplete)
        return;
    setPageToolsEnabled(true);
    setEnabled(Command::SearchOnPage, true);
}

void Navigation::loginCancelled()
{
    notShownReason_ = LoginCancelled;
}

void Navigation::updateBackAndForward()
{
    setEnabled(Command::Forward, history.canGoForward());
    setEnabled(Command::Back, history.canGoBack());
}

// Download, copy, print and the two lists follow the page: off while a page loads, on once it is complete.
void Navigation::setPageToolsEnabled(bool enabled)
{
    setEnabled(Command::Download, enabled);
    setEnabled(Command::Copy, enabled);
    setEnabled(Command::Print, enabled);
    setEnabled(Command::LinkList, enabled);
    setEnabled(Command::MailList, enabled);
}
