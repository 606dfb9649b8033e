// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageHistory.h"

void PageHistory::reset()
{
    PendingMove = Move::None;
    HistoryCount = 0;
    HistoryPosition = 0;
}

void PageHistory::documentCompleted()
{
    switch (PendingMove) {
    case Move::Forward:
        ++HistoryPosition;
        break;
    case Move::Back:
        --HistoryPosition;
        break;
    case Move::None:
        ++HistoryCount;
        ++HistoryPosition;
        break;
    }
    PendingMove = Move::None;
}

bool PageHistory::requestBack()
{
    PendingMove = Move::Back;
    return HistoryPosition > 1 && HistoryPosition <= HistoryCount;
}

bool PageHistory::requestForward()
{
    PendingMove = Move::Forward;
    return HistoryPosition < HistoryCount && HistoryCount > 1;
}

void PageHistory::reload()
{
    PendingMove = Move::None;
    HistoryPosition = HistoryCount;
}

void PageHistory::reloadCompleted()
{
    PendingMove = Move::None;
}

void PageHistory::loadStopped()
{
    PendingMove = Move::None;
}

void PageHistory::AppException()
{
    if (PendingMove == Move::Back) {
        PendingMove = Move::None;
        HistoryPosition = 0;
    } else if (PendingMove == Move::Forward) {
        PendingMove = Move::None;
        HistoryCount = HistoryPosition;
    }
}

bool PageHistory::canGoBack() const
{
    return HistoryCount > 1 && HistoryPosition > 1 && HistoryPosition <= HistoryCount;
}

bool PageHistory::canGoForward() const
{
    return HistoryCount > 1 && HistoryPosition < HistoryCount;
}
