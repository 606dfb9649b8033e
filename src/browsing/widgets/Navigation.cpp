#include "Navigation.h"

#include "app/TForm1.h"
#include "app/ToolButtonLook.h"
#include "browsing/AddressRule.h"
#include "platform/DialUp.h"
#include "platform/WebBrowser.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString Searching = QStringLiteral("Suchen ... suchen ... suchen ...");
const QString Found = QStringLiteral("Gefunden! ... Ladevorgang läuft ... läuft ...");
const QString Complete = QStringLiteral("Seite ist komplett geladen!");
const QString LinkListHint = QStringLiteral("Alle Links der aktuell angezeigten Seite anlisten...");
const QString MailListHint = QStringLiteral("Alle Emailadressen der aktuell angezeigten Seite anlisten...");

void collapseAll(QTreeWidgetItem *node)
{
    for (int i = 0; i < node->childCount(); ++i)
        collapseAll(node->child(i));
    node->setExpanded(false);
}

} // namespace

Navigation::Navigation(TForm1 &form, WebBrowser &browser, DialUp &dialUp)
    : form_(form)
    , browser_(browser)
    , dialUp_(dialUp)
{
}

void Navigation::show(ShowVariant variant)
{
    const QString address = form_.Edit1->text();
    if (address.isEmpty())
        return;
    history.reset();
    if (variant != ShowVariant::MenuItem) {
        form_.backCommand().setEnabled(false);
        form_.forwardCommand().setEnabled(false);
    }
    dialUp_.InternetAutodial(DialUp::ForceOnline, &form_);
    form_.ConnectionOpenedFlag = true;
    browser_.setOffline(false);
    browser_.Navigate(address);
    form_.WebBrowser1View->setFocus();
    if (variant == ShowVariant::Tree)
        form_.showCommand().setEnabled(true);
    else
        form_.stopCommand().setEnabled(true);
    form_.reloadCommand().setEnabled(true);
}

void Navigation::back()
{
    if (history.requestBack())
        browser_.GoBack();
}

void Navigation::forward()
{
    if (history.requestForward())
        browser_.GoForward();
}

void Navigation::reload()
{
    history.reload();
    browser_.Refresh2(1);
}

void Navigation::stop()
{
    form_.StatusBar1->clearMessage();
    browser_.Stop();
}

void Navigation::restart(RestartVariant variant)
{
    history.reset();
    form_.stopCommand().setEnabled(false);
    form_.reloadCommand().setEnabled(false);
    form_.backCommand().setEnabled(false);
    form_.forwardCommand().setEnabled(false);
    if (variant == RestartVariant::ToolButton)
        form_.showCommand().setEnabled(true);
    form_.downloadCommand().setEnabled(false);
    form_.copyCommand().setEnabled(false);
    form_.printCommand().setEnabled(false);
    setHint(form_.SpeedButton13, LinkListHint);
    setRaisedLook(form_.SpeedButton13, false);
    form_.linkListCommand().setEnabled(false);
    setHint(form_.SpeedButton14, MailListHint);
    setRaisedLook(form_.SpeedButton14, false);
    form_.mailListCommand().setEnabled(false);
    form_.ConnectionOpenedFlag = false;
    browser_.setRegisterAsBrowser(true);
    browser_.setOffline(false);
    QTreeWidget *tree = form_.TreeView1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collapseAll(tree->topLevelItem(i));
    tree->viewport()->update();
    form_.resetPathText();
}

void Navigation::addressChanged()
{
    const bool web = AddressRule::isWebAddress(form_.Edit1->text());
    form_.showCommand().setEnabled(web);
    form_.stopCommand().setEnabled(web);
}

void Navigation::beforeNavigate()
{
    form_.StatusBar1->showMessage(Searching);
    setPageToolsEnabled(false);
}

void Navigation::navigateComplete()
{
    form_.StatusBar1->showMessage(Found);
    form_.stopCommand().setEnabled(true);
    form_.reloadCommand().setEnabled(true);
}

void Navigation::documentComplete(const QString &url)
{
    if (browser_.ReadyState() == WebBrowser::ReadyStateComplete) {
        if (browser_.Offline()) {
            dialUp_.InternetAutodialHangup(0);
            form_.ConnectionOpenedFlag = false;
        }
        form_.downloadCommand().setEnabled(true);
        history.documentCompleted();
        form_.StatusBar1->showMessage(Complete);
        setPageToolsEnabled(true);
        form_.searchOnPageCommand().setEnabled(true);
    }
    updateBackAndForward();
    form_.Edit1->setText(url);
}

void Navigation::updateBackAndForward()
{
    form_.forwardCommand().setEnabled(history.canGoForward());
    form_.backCommand().setEnabled(history.canGoBack());
}

// Download, copy, print and the two lists follow the page: off while a page loads, on once it is complete.
void Navigation::setPageToolsEnabled(bool enabled)
{
    form_.downloadCommand().setEnabled(enabled);
    form_.copyCommand().setEnabled(enabled);
    form_.printCommand().setEnabled(enabled);
    form_.linkListCommand().setEnabled(enabled);
    form_.mailListCommand().setEnabled(enabled);
}
