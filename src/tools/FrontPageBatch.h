// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course of saving many front pages: which paper to start next within a fixed number at a time, where
// each one stands, and the summary that lists every paper with its outcome.

#include "FrontPageList.h"
#include "platform/HiddenPage.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class FrontPageBatch {
public:
    // Where a paper stands: an ended one has the outcome of its page.
    enum class Phase { Waiting, Loading, Ended };

    // The two limits are named in the outcomes of papers that ran out of time.
    FrontPageBatch(std::vector<FrontPage> pages, int atOnce, int answerSeconds = 30, int completeSeconds = 90);

    // The papers to start now, marked loading: as many waiting ones, in order, as there are free places.
    std::vector<std::size_t> startNext();
    // A loading paper's end; any other call is ignored.
    void finish(std::size_t index, HiddenPage::Outcome outcome);
    // Every waiting paper is cancelled; those loading end through finish.
    void cancelWaiting();

    const FrontPage &page(std::size_t index) const { return pages_.at(index); }
    Phase phase(std::size_t index) const { return phases_.at(index); }
    // The outcome of an ended paper; none before it ends.
    std::optional<HiddenPage::Outcome> outcome(std::size_t index) const;
    std::size_t total() const { return pages_.size(); }
    std::size_t ended() const { return ended_; }
    std::size_t savedCount() const;
    bool isOver() const { return ended_ == pages_.size(); }
    // The titles of the papers loading, in order.
    QStringList loadingTitles() const;
    // "n von m".
    QString progressText() const;
    // The count of saved papers, then one line per paper: its title and its outcome.
    QString summary() const;

private:
    QString standingText(std::size_t index) const;
    QString outcomeText(HiddenPage::Outcome outcome) const;

    std::vector<FrontPage> pages_;
    std::vector<Phase> phases_;
    // Meaningful for the ended papers only.
    std::vector<HiddenPage::Outcome> outcomes_;
    int atOnce_;
    int answerSeconds_;
    int completeSeconds_;
    int loading_ = 0;
    std::size_t ended_ = 0;
};
