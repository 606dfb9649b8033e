// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course of saving many front pages: which paper to start next within a fixed number at a time, where
// each one stands, and the summary that lists every paper with its outcome.

#include "FrontPageList.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

class FrontPageBatch {
public:
    enum class State { Waiting, Loading, Saved, NotFound, NoAnswer, NotComplete, Refused, NotWritable, Cancelled };

    // The two limits are named in the outcomes of papers that ran out of time.
    FrontPageBatch(std::vector<FrontPage> pages, int atOnce, int answerSeconds = 30, int completeSeconds = 90);

    // The papers to start now, marked loading: as many waiting ones, in order, as there are free places.
    std::vector<std::size_t> startNext();
    // A loading paper's end; any other call is ignored.
    void finish(std::size_t index, State outcome);
    // Every waiting paper is cancelled; those loading end through finish.
    void cancelWaiting();

    const FrontPage &page(std::size_t index) const { return pages_.at(index); }
    State state(std::size_t index) const { return states_.at(index); }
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

    QString stateText(State state) const;

private:
    std::vector<FrontPage> pages_;
    std::vector<State> states_;
    int atOnce_;
    int answerSeconds_;
    int completeSeconds_;
    int loading_ = 0;
    std::size_t ended_ = 0;
};
