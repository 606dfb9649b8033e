// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageList.h"

#include "TForm5.h"
#include "TForm6.h"
#include "platform/Shell.h"
#include "roles/BrowserFocus.h"
#include "roles/CommandStates.h"
#include "roles/HandlerGuard.h"
#include "roles/Messages.h"
#include "tools/LinkFilters.h"
#include "tools/ListEntries.h"

namespace {

const QString OpenedMessage = QStringLiteral("Erneutes Anklicken des oben liegenden (hervorgehobenen)\n\rButtons "
                                             "schließt diese Liste...\n\rDie Liste ist frei verschiebbar und läßt "
                                             "sich in der Größe\n\ranpassen.");

} // namespace

PageList::Texts PageList::linkTexts()
{
    return { QStringLiteral("Alle Links der aktuell angezeigten Seite anlisten..."),
        QStringLiteral("Schließen der Link-Liste..."),
        QStringLiteral("Keine verwertbaren Links auf der aktuellen Seite...") };
}

PageList::Texts PageList::addressTexts()
{
    return { QStringLiteral("Alle Emailadressen der aktuell angezeigten Seite anlisten..."),
        QStringLiteral("Schließen der Email-Liste..."),
        QStringLiteral("Keine verwertbaren Adressen auf der aktuellen Seite...") };
}

std::unique_ptr<PageList> PageList::forLinks(TForm6 &Form6, WebBrowser &browser, Roles roles)
{
    auto list
        = std::make_unique<PageList>(MainCommand::LinkList, linkTexts(), LinkFilters::isWebLink, Form6, browser, roles);
    list->openEntry = [&browser](const QString &entry) { browser.Navigate(entry); };
    return list;
}

std::unique_ptr<PageList> PageList::forAddresses(TForm5 &Form5, WebBrowser &browser, Shell &shell, Roles roles)
{
    auto list = std::make_unique<PageList>(
        MainCommand::MailList, addressTexts(), LinkFilters::isMailEntry, Form5, browser, roles);
    list->openEntry = [&shell](const QString &entry) {
        if (LinkFilters::mayStartMailProgram(entry))
            shell.openAddress(entry);
    };
    return list;
}

PageList::PageList(MainCommand command, Texts texts, std::function<bool(const QString &)> takes, PageListWindow &window,
    WebBrowser &browser, Roles roles)
    : command_(command)
    , texts_(std::move(texts))
    , takes_(std::move(takes))
    , window_(window)
    , browser_(browser)
    , roles_(roles)
{
    window_.onOpenEntry = [this](const QString &entry) {
        roles_.guard.guard([this, &entry] {
            if (openEntry)
                openEntry(entry);
        });
    };
}

bool PageList::isOpen() const
{
    return window_.listShown();
}

void PageList::toggle()
{
    if (isOpen() || isReading()) {
        close();
        return;
    }
    roles_.focus.focusBrowser();
    window_.clearEntries();
    roles_.commands.setCommandLook(command_, true, texts_.closeHint);
    startReading();
}

void PageList::close()
{
    pendingRead_ = 0;
    roles_.commands.setCommandLook(command_, false, texts_.openHint);
    window_.hideList();
}

void PageList::startReading()
{
    const int read = ++lastRead_;
    pendingRead_ = read;
    std::weak_ptr<bool> alive = alive_;
    browser_.readDocumentLinks([this, alive, read](std::optional<QStringList> links) {
        if (!alive.expired())
            answered(read, links);
    });
}

// An answer to a read that was dropped or overtaken is stale and changes nothing.
void PageList::answered(int read, const std::optional<QStringList> &links)
{
    if (read != pendingRead_)
        return;
    pendingRead_ = 0;
    roles_.guard.guard([this, &links] { showEntries(links); });
}

// A page that could not be read ends here with the list hidden and the button as it was: the next use of
// the command reads the page again.
void PageList::showEntries(const std::optional<QStringList> &links)
{
    if (!links)
        throw BrowserError("the page's links could not be read");
    const QStringList entries = ListEntries::collect(*links, takes_);
    if (entries.isEmpty()) {
        roles_.messages.inform(nullptr, texts_.emptyMessage);
        close();
        return;
    }
    window_.setEntries(entries);
    // A restart while the page was read has reset the button; an open list shows it raised.
    roles_.commands.setCommandLook(command_, true, texts_.closeHint);
    window_.showList();
    roles_.messages.inform(&window_, OpenedMessage);
}
