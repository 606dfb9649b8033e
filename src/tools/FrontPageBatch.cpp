// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontPageBatch.h"

#include <algorithm>

FrontPageBatch::FrontPageBatch(std::vector<FrontPage> pages, int atOnce, int answerSeconds, int completeSeconds)
    : pages_(std::move(pages))
    , states_(pages_.size(), State::Waiting)
    , atOnce_(std::max(1, atOnce))
    , answerSeconds_(answerSeconds)
    , completeSeconds_(completeSeconds)
{
}

std::vector<std::size_t> FrontPageBatch::startNext()
{
    std::vector<std::size_t> started;
    for (std::size_t index = 0; index < states_.size() && loading_ < atOnce_; ++index) {
        if (states_[index] != State::Waiting)
            continue;
        states_[index] = State::Loading;
        ++loading_;
        started.push_back(index);
    }
    return started;
}

void FrontPageBatch::finish(std::size_t index, State outcome)
{
    if (index >= states_.size() || states_[index] != State::Loading || outcome == State::Waiting
        || outcome == State::Loading)
        return;
    states_[index] = outcome;
    --loading_;
    ++ended_;
}

void FrontPageBatch::cancelWaiting()
{
    for (State &state : states_) {
        if (state != State::Waiting)
            continue;
        state = State::Cancelled;
        ++ended_;
    }
}

std::size_t FrontPageBatch::savedCount() const
{
    return static_cast<std::size_t>(std::count(states_.begin(), states_.end(), State::Saved));
}

QStringList FrontPageBatch::loadingTitles() const
{
    QStringList titles;
    for (std::size_t index = 0; index < states_.size(); ++index) {
        if (states_[index] == State::Loading)
            titles << pages_[index].title;
    }
    return titles;
}

QString FrontPageBatch::progressText() const
{
    return QStringLiteral("%1 von %2").arg(ended_).arg(pages_.size());
}

QString FrontPageBatch::summary() const
{
    QString text = QStringLiteral("Titelseiten gespeichert: %1 von %2").arg(savedCount()).arg(pages_.size());
    for (std::size_t index = 0; index < pages_.size(); ++index)
        text += QStringLiteral("\n\r%1: %2").arg(pages_[index].title, stateText(states_[index]));
    return text;
}

QString FrontPageBatch::stateText(State state) const
{
    switch (state) {
    case State::Waiting:
        return QStringLiteral("wartet");
    case State::Loading:
        return QStringLiteral("wird geladen");
    case State::Saved:
        return QStringLiteral("gespeichert");
    case State::NotFound:
        return QStringLiteral("nicht gefunden");
    case State::NoAnswer:
        return QStringLiteral("keine Antwort innerhalb von %1 s").arg(answerSeconds_);
    case State::NotComplete:
        return QStringLiteral("nicht vollständig innerhalb von %1 s").arg(completeSeconds_);
    case State::Refused:
        return QStringLiteral("vom Server abgelehnt");
    case State::NotWritable:
        return QStringLiteral("Ablage nicht beschreibbar");
    case State::Cancelled:
        return QStringLiteral("abgebrochen");
    }
    return {};
}
