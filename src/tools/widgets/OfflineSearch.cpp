// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfflineSearch.h"

#include "OfflinePagesHost.h"
#include "platform/DialUp.h"
#include "platform/Dialogs.h"
#include "platform/FindDialog.h"
#include "platform/PathText.h"
#include "platform/WebBrowser.h"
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

OfflineSearch::OfflineSearch(OfflinePagesHost &host, WebBrowser &browser, DialUp &dialUp, Dialogs &dialogs)
    : host_(host)
    , browser_(browser)
    , dialUp_(dialUp)
    , dialogs_(dialogs)
    , hint_(IdleHint)
{
}

void OfflineSearch::setResultWindow(TForm8 *form)
{
    Form8_ = form;
    if (Form8_)
        Form8_->setHost(this);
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
    host_.findDialog().Execute();
}

void OfflineSearch::find()
{
    if (!Form8_)
        throw std::logic_error("no result window");
    const QString text = host_.findDialog().FindText();
    if (text.isEmpty())
        return;
    browser_.setOffline(true);
    dialUp_.InternetAutodialHangup(0);
    host_.setConnectionOpened(false);
    clearLists();
    const std::filesystem::path store = host_.offlineStore();
    std::error_code error;
    if (!std::filesystem::is_directory(store, error)) {
        host_.showMessage(nullptr, QStringLiteral("Noch keine Zeitungsseiten offline vorhanden..."));
        return;
    }
    {
        const WaitCursor wait;
        StoreSearch::run(store, text, host_.searchFiles(), [this](std::size_t searched, std::size_t listed) {
            host_.showProgress(
                QStringLiteral("Offline-Suche: %1 von %2 Dateien durchsucht...").arg(searched).arg(listed));
        });
    }
    fillResultLines();
    if (Form8_->ListBox4->count() == 0) {
        host_.showMessage(nullptr, QStringLiteral("Suche erfolglos auf den Offline-Zeitungsseiten..."));
        host_.findDialog().CloseDialog();
        closeResults();
        return;
    }
    setLook(true, ShownHint);
    host_.findDialog().CloseDialog();
    showResults(ShownHint);
    host_.showMessage(nullptr,
        QStringLiteral("Erneutes Anklicken des oben liegenden (hervorgehobenen) Buttons schließt dies Fenster..."));
}

void OfflineSearch::setLook(bool raised, const QString &hint)
{
    hint_ = hint;
    host_.setCommandLook(MainCommand::OfflineSearch, raised, hint);
}

void OfflineSearch::showResults(const QString &hint)
{
    setLook(true, hint);
    Form8_->ListBox4->show();
    Form8_->showCentredOn(host_.mainWindow());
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
    host_.searchFiles().clear();
}

void OfflineSearch::fillResultLines()
{
    const PathList &files = host_.searchFiles();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(files.size()));
    for (const std::filesystem::path &path : files)
        lines << LinePrefix + displayText(path.filename());
    Form8_->ListBox4->addItems(lines);
}

void OfflineSearch::guard(const std::function<void()> &body)
{
    host_.guard(body);
}

QString OfflineSearch::resultPath(int index) const
{
    const PathList &files = host_.searchFiles();
    if (index < 0 || static_cast<std::size_t>(index) >= files.size())
        return {};
    return displayText(files[static_cast<std::size_t>(index)]);
}

// Saved pages open with the network blocked, also after a newspaper was shown online in between.
void OfflineSearch::openResult(int index)
{
    const PathList &files = host_.searchFiles();
    if (index < 0 || static_cast<std::size_t>(index) >= files.size())
        return;
    browser_.setOffline(true);
    browser_.Navigate(pageAddress(files[static_cast<std::size_t>(index)]));
    host_.focusBrowser();
    host_.setPathText(Form8_->ListBox4->item(index)->text().trimmed());
    Form8_->ListBox4->hide();
    setLook(true, OpenedHint);
}
