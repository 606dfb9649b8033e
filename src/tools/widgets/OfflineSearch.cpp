// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineSearch.h"

#include "platform/FindDialog.h"
#include "platform/PathText.h"
#include "platform/WebBrowser.h"
#include "roles/BrowserFocus.h"
#include "roles/ChosenPaper.h"
#include "roles/CommandStates.h"
#include "roles/HandlerGuard.h"
#include "roles/Messages.h"
#include "roles/Session.h"
#include "roles/StatusLine.h"
#include "tools/StoreSearch.h"

#include <QGuiApplication>
#include <QListWidget>

#include <stdexcept>

namespace {

const QString IdleHint = QStringLiteral("In den Download-Seiten suchen...");
const QString ShownHint = QStringLiteral("Schließen der Suchergebnis-Auswahl...");
const QString OpenedHint = QStringLiteral("Offline-Suchergebnis wieder anzeigen...");
const QString LinePrefix = QStringLiteral("... \\...  ");

// What the browser opens for a found file: its path, or for a name that Qt's text cannot carry unchanged
// (bytes that are no valid UTF-8) the file: address of exactly its bytes.
QString pageAddress(const std::filesystem::path &path)
{
    return displaysExactly(path) ? displayText(path) : fileAddress(path);
}

// The wait cursor for as long as the search runs.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

OfflineSearch::OfflineSearch(Roles roles, QWidget *window, WebBrowser &browser, FindDialog &findDialog, PathList &files)
    : roles_(roles)
    , window_(window)
    , browser_(browser)
    , findDialog_(findDialog)
    , files_(files)
    , hint_(IdleHint)
{
}

void OfflineSearch::setResultWindow(TForm8 *form)
{
    Form8_ = form;
    if (Form8_)
        Form8_->setHost(this, &roles_.guard);
}

void OfflineSearch::toggle()
{
    if (!Form8_)
        throw std::logic_error("no result window");
    if (hint_ == OpenedHint) {
        showResults(ShownHint);
        return;
    }
    if (!Form8_->ListBox4->isHidden()) {
        closeResults();
        return;
    }
    findDialog_.Execute();
}

void OfflineSearch::find()
{
    if (!Form8_)
        throw std::logic_error("no result window");
    const QString text = findDialog_.FindText();
    if (text.isEmpty())
        return;
    roles_.session.goOffline();
    clearLists();
    const std::filesystem::path store = roles_.session.offlineStore();
    std::error_code error;
    if (!std::filesystem::is_directory(store, error)) {
        roles_.messages.inform(nullptr, QStringLiteral("Noch keine Zeitungsseiten offline vorhanden..."));
        return;
    }
    {
        const WaitCursor wait;
        StoreSearch::run(store, text, files_, [this](std::size_t searched, std::size_t listed) {
            roles_.status.showStatus(
                QStringLiteral("Offline-Suche: %1 von %2 Dateien durchsucht...").arg(searched).arg(listed));
        });
    }
    fillResultLines();
    if (Form8_->ListBox4->count() == 0) {
        roles_.messages.inform(nullptr, QStringLiteral("Suche erfolglos auf den Offline-Zeitungsseiten..."));
        findDialog_.CloseDialog();
        closeResults();
        return;
    }
    setLook(true, ShownHint);
    findDialog_.CloseDialog();
    showResults(ShownHint);
    roles_.messages.inform(nullptr,
        QStringLiteral("Erneutes Anklicken des oben liegenden (hervorgehobenen) Buttons schließt dies Fenster..."));
}

void OfflineSearch::setLook(bool raised, const QString &hint)
{
    hint_ = hint;
    roles_.commands.setCommandLook(MainCommand::OfflineSearch, raised, hint);
}

void OfflineSearch::showResults(const QString &hint)
{
    setLook(true, hint);
    Form8_->ListBox4->show();
    Form8_->showCentredOn(window_);
}

void OfflineSearch::closeResults()
{
    setLook(false, IdleHint);
    Form8_->ListBox4->hide();
    Form8_->hide();
}

void OfflineSearch::clearLists()
{
    Form8_->ListBox4->clear();
    files_.clear();
}

void OfflineSearch::fillResultLines()
{
    const PathList &files = files_;
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(files.size()));
    for (const std::filesystem::path &path : files)
        lines << LinePrefix + displayText(path.filename());
    Form8_->ListBox4->addItems(lines);
}

QString OfflineSearch::resultPath(int index) const
{
    const PathList &files = files_;
    if (index < 0 || static_cast<std::size_t>(index) >= files.size())
        return {};
    return displayText(files[static_cast<std::size_t>(index)]);
}

// Saved pages open with the network blocked, also after a newspaper was shown online in between.
void OfflineSearch::openResult(int index)
{
    const PathList &files = files_;
    if (index < 0 || static_cast<std::size_t>(index) >= files.size())
        return;
    browser_.setOffline(true);
    browser_.Navigate(pageAddress(files[static_cast<std::size_t>(index)]));
    roles_.focus.focusBrowser();
    roles_.paper.setPathText(Form8_->ListBox4->item(index)->text().trimmed());
    Form8_->ListBox4->hide();
    setLook(true, OpenedHint);
}
