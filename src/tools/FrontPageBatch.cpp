// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontPageBatch.h"

#include <algorithm>

using Outcome = HiddenPage::Outcome;

FrontPageBatch::FrontPageBatch(std::vector<FrontPage> pages, int atOnce, int answerSeconds, int completeSeconds)
    : pages_(std::move(pages))
    , phases_(pages_.size(), Phase::Waiting)
    , outcomes_(pages_.size(), Outcome::Cancelled)
    , atOnce_(std::max(1, atOnce))
    , answerSeconds_(answerSeconds)
    , completeSeconds_(completeSeconds)
{
}

std::vector<std::size_t> FrontPageBatch::startNext()
{
    std::vector<std::size_t> started;
    for (std::size_t index = 0; index < phases_.size() && loading_ < atOnce_; ++index) {
        if (phases_[index] != Phase::Waiting)
            continue;
        phases_[index] = Phase::Loading;
        ++loading_;
        started.push_back(index);
    }
    return started;
}

void FrontPageBatch::finish(std::size_t index, Outcome outcome)
{
    if (index >= phases_.size() || phases_[index] != Phase::Loading)
        return;
    phases_[index] = Phase::Ended;
    outcomes_[index] = outcome;
    --loading_;
    ++ended_;
}

void FrontPageBatch::cancelWaiting()
{
    for (std::size_t index = 0; index < phases_.size(); ++index) {
        if (phases_[index] != Phase::Waiting)
            continue;
        phases_[index] = Phase::Ended;
        outcomes_[index] = Outcome::Cancelled;
        ++ended_;
    }
}

std::optional<Outcome> FrontPageBatch::outcome(std::size_t index) const
{
    if (phases_.at(index) != Phase::Ended)
        return std::nullopt;
    return outcomes_[index];
}

std::size_t FrontPageBatch::savedCount() const
{
    std::size_t count = 0;
    for (std::size_t index = 0; index < phases_.size(); ++index)
        count += outcome(index) == Outcome::Saved ? 1 : 0;
    return count;
}

QStringList FrontPageBatch::loadingTitles() const
{
    QStringList titles;
    for (std::size_t index = 0; index < phases_.size(); ++index) {
        if (phases_[index] == Phase::Loading)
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
        text += QStringLiteral("\n\r%1: %2").arg(pages_[index].title, standingText(index));
    return text;
}

QString FrontPageBatch::standingText(std::size_t index) const
{
    switch (phases_[index]) {
    case Phase::Waiting:
        return QStringLiteral("wartet");
    case Phase::Loading:
        return QStringLiteral("wird geladen");
    case Phase::Ended:
        break;
    }
    return outcomeText(outcomes_[index]);
}

QString FrontPageBatch::outcomeText(Outcome outcome) const
{
    switch (outcome) {
    case Outcome::Saved:
        return QStringLiteral("gespeichert");
    case Outcome::NotFound:
        return QStringLiteral("nicht gefunden");
    case Outcome::NoAnswer:
        return QStringLiteral("keine Antwort innerhalb von %1 s").arg(answerSeconds_);
    case Outcome::NotComplete:
        return QStringLiteral("nicht vollständig innerhalb von %1 s").arg(completeSeconds_);
    case Outcome::Refused:
        return QStringLiteral("vom Server abgelehnt");
    case Outcome::NotWritable:
        return QStringLiteral("Ablage nicht beschreibbar");
    case Outcome::Cancelled:
        return QStringLiteral("abgebrochen");
    }
    return {};
}
