// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontPagesSave.h"

#include "FrontPagesProgress.h"
#include "catalogue/LineList.h"
#include "catalogue/widgets/CatalogueTree.h"
#include "platform/Clock.h"
#include "platform/DialUp.h"
#include "platform/SaveAsName.h"
#include "platform/WebBrowser.h"
#include "roles/CommandStates.h"
#include "roles/Messages.h"
#include "roles/Session.h"
#include "tools/ArchiveKeepRule.h"
#include "tools/CopyPlacement.h"
#include "tools/PageDownloadRules.h"

#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QString nothingChosen = QStringLiteral(
    "Bitte zuerst im Katalog ein Land, eine Gruppe oder eine Zeitung markieren\n\roder eine persönliche Auswahl "
    "anlegen...");

} // namespace

struct FrontPagesSave::Running {
    std::unique_ptr<HiddenPage> page;
    std::unique_ptr<CopyWorkFolder> work;
    std::filesystem::path pageFolder;
};

FrontPagesSave::FrontPagesSave(QTreeWidget *TreeView1, const LineList &ListBox1, const LineList &ListBox2,
    WebBrowser &browser, DialUp &dialUp, Clock &clock, Trash &trash, const UserSettings &settings, QWidget *window,
    Roles roles)
    : TreeView1_(TreeView1)
    , ListBox1_(ListBox1)
    , ListBox2_(ListBox2)
    , browser_(browser)
    , dialUp_(dialUp)
    , clock_(clock)
    , trash_(trash)
    , settings_(settings)
    , window_(window)
    , roles_(roles)
{
}

FrontPagesSave::~FrontPagesSave()
{
    // The pages go before their work folders, which take what they wrote with them.
    for (auto &entry : running_)
        entry.second->page.reset();
    running_.clear();
    delete progress_.data();
}

void FrontPagesSave::saveFrontPages()
{
    if (isRunning()) {
        progress_->show();
        progress_->raise();
        progress_->activateWindow();
        return;
    }
    std::vector<FrontPage> papers = chosenPapers();
    if (papers.empty()) {
        roles_.messages.inform(window_, nothingChosen);
        return;
    }
    dialUp_.InternetAutodial(DialUp::ForceOnline, window_);
    roles_.session.setConnectionOpened(true);

    cancelled_ = false;
    savedFolders_.clear();
    batch_ = std::make_unique<FrontPageBatch>(
        std::move(papers), pagesAtOnce_, limits_.answerMs / 1000, limits_.completeMs / 1000);
    progress_ = new FrontPagesProgress(window_);
    connect(progress_, &FrontPagesProgress::cancelRequested, this, &FrontPagesSave::cancel);
    // Over the middle of the main window, where the reader looks; without a window manager it would sit
    // in the screen's corner.
    if (window_)
        progress_->move(window_->frameGeometry().center() - progress_->rect().center());
    progress_->show();
    startNext();
}

std::vector<FrontPage> FrontPagesSave::chosenPapers() const
{
    if (!ListBox2_.empty())
        return frontPagesOf(ListBox1_.lines());
    const QTreeWidgetItem *node = TreeView1_->currentItem();
    if (!node)
        return {};
    return frontPagesBelow(ListBox1_.lines(), CatalogueTree::NodeFields(node));
}

void FrontPagesSave::cancel()
{
    if (!batch_ || cancelled_)
        return;
    cancelled_ = true;
    batch_->cancelWaiting();
    for (auto &entry : running_)
        entry.second->page->cancel();
    showProgress();
    if (batch_->isOver())
        end();
}

void FrontPagesSave::startNext()
{
    for (std::vector<std::size_t> started = batch_->startNext(); !started.empty(); started = batch_->startNext()) {
        for (std::size_t index : started)
            startPaper(index);
    }
    showProgress();
    if (batch_->isOver())
        end();
}

void FrontPagesSave::startPaper(std::size_t index)
{
    const FrontPage &paper = batch_->page(index);
    auto run = std::make_unique<Running>();
    try {
        // The same folder the download makes for this paper.
        run->pageFolder = preparePageFolder(roles_.session.offlineStore(), pageFolderName(paper.pathText));
        run->work = std::make_unique<CopyWorkFolder>(roles_.session.offlineStore());
    } catch (const std::exception &) {
        batch_->finish(index, HiddenPage::Outcome::NotWritable);
        return;
    }
    run->page = browser_.createHiddenPage();
    if (!run->page) {
        batch_->finish(index, HiddenPage::Outcome::Refused);
        return;
    }
    // The name the download's Save-As gets: the proposed name with the date typed behind it.
    const QString date = clock_.today().toString(QStringLiteral("yyyyMMdd"));
    const auto nameFor = [date](const QString &title) { return withHtmlEnding(proposedSaveName(title) + date); };
    HiddenPage *page = run->page.get();
    const std::filesystem::path workPath = run->work->path();
    running_[index] = std::move(run);
    page->save(paper.address, workPath, limits_, nameFor, [this, index](const HiddenPage::Result &result) {
        // The page reports from inside its own work; it is released once that is over.
        QTimer::singleShot(0, this, [this, index, result] { paperDone(index, result); });
    });
}

void FrontPagesSave::paperDone(std::size_t index, const HiddenPage::Result &result)
{
    const auto found = running_.find(index);
    if (found == running_.end() || !batch_)
        return;
    HiddenPage::Outcome outcome = result.outcome;
    if (outcome == HiddenPage::Outcome::Saved) {
        try {
            found->second->work->placeInto(result.file, found->second->pageFolder);
            emit copySaved(batch_->page(index).pathText);
        } catch (const CopyPlacementError &) {
            outcome = HiddenPage::Outcome::NotWritable;
        }
    }
    if (outcome == HiddenPage::Outcome::Saved)
        savedFolders_.push_back(found->second->pageFolder);
    found->second->page.reset();
    running_.erase(found);
    batch_->finish(index, outcome);
    if (cancelled_) {
        showProgress();
        if (batch_->isOver())
            end();
        return;
    }
    startNext();
}

void FrontPagesSave::showProgress()
{
    if (progress_ && batch_) {
        progress_->showProgress(batch_->progressText(), static_cast<int>(batch_->ended()),
            static_cast<int>(batch_->total()), batch_->loadingTitles());
    }
}

void FrontPagesSave::end()
{
    QStringList summary { batch_->summary() };
    summary << applyKeepRule(settings_, trash_, savedFolders_, clock_.today());
    batch_.reset();
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
    enableOfflineCommands(roles_.commands);
    // Not from inside the work of the last page.
    QTimer::singleShot(
        0, this, [this, text = summary.join(QStringLiteral("\n\r"))] { roles_.messages.inform(window_, text); });
}
