// SPDX-License-Identifier: GPL-3.0-or-later
// The page-history rules as sequences of events against the counters and the back/forward offer.

#include "browsing/PageHistory.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct HistoryCase {
    const char *name;
    // show: reset; page: a document completes; back/forward: the command (the browser is asked only when
    // allowed); reload: the command; reloaded: the reloaded document completes; stopped: a load was stopped
    // before it showed anything; fail: the browser refused the move and the error reached the exception handler.
    const char *events;
    int count;
    int position;
    PageHistory::Move pending;
    bool back;
    bool forward;
};

void play(PageHistory &history, const QString &event)
{
    if (event == u"show")
        history.reset();
    else if (event == u"page")
        history.documentCompleted();
    else if (event == u"back")
        history.requestBack();
    else if (event == u"forward")
        history.requestForward();
    else if (event == u"reload")
        history.reload();
    else if (event == u"reloaded")
        history.reloadCompleted();
    else if (event == u"stopped")
        history.loadStopped();
    else if (event == u"fail")
        history.AppException();
    else
        FAIL() << "unknown event " << event.toStdString();
}

PageHistory played(const char *events)
{
    PageHistory history;
    for (const QString &event : QString::fromLatin1(events).split(u' ', Qt::SkipEmptyParts))
        play(history, event);
    return history;
}

class PageHistoryRules : public testing::TestWithParam<HistoryCase> { };

TEST_P(PageHistoryRules, FollowTheEvents)
{
    const HistoryCase &c = GetParam();
    const PageHistory history = played(c.events);

    EXPECT_EQ(history.HistoryCount, c.count);
    EXPECT_EQ(history.HistoryPosition, c.position);
    EXPECT_EQ(history.PendingMove, c.pending);
    EXPECT_EQ(history.canGoBack(), c.back);
    EXPECT_EQ(history.canGoForward(), c.forward);
}

// The browser is asked to move exactly when the move is offered, whatever the counters have drifted to.
TEST_P(PageHistoryRules, AskTheBrowserOnlyForAnOfferedMove)
{
    const HistoryCase &c = GetParam();
    PageHistory back = played(c.events);
    PageHistory forward = back;
    EXPECT_EQ(back.requestBack(), c.back);
    EXPECT_EQ(forward.requestForward(), c.forward);
}

using M = PageHistory::Move;
INSTANTIATE_TEST_SUITE_P(Sequences, PageHistoryRules,
    testing::Values(HistoryCase { "FirstPage", "show page", 1, 1, M::None, false, false },
        HistoryCase { "ThreePages", "show page page page", 3, 3, M::None, true, false },
        HistoryCase { "BackOnce", "show page page page back page", 3, 2, M::None, true, true },
        HistoryCase { "BackTwice", "show page page page back page back page", 3, 1, M::None, false, true },
        HistoryCase {
            "BackTwiceForward", "show page page page back page back page forward page", 3, 2, M::None, true, true },
        HistoryCase { "LinkAfterBack", "show page page page back page page", 4, 3, M::None, true, true },
        HistoryCase { "ForwardFails", "show page page page back page page forward fail", 3, 3, M::None, true, false },
        HistoryCase { "BackFails", "show page page back fail", 2, 0, M::None, false, true },
        HistoryCase { "ForbiddenBackStaysPending", "show page back", 1, 1, M::Back, false, false },
        HistoryCase { "ForbiddenBackMovesNextPage", "show page back page", 1, 0, M::None, false, false },
        HistoryCase { "ForbiddenForwardMovesNextPage", "show page page forward page", 2, 3, M::None, false, false },
        HistoryCase { "ReloadAtThreeTwo", "show page page page back page reload reloaded", 3, 3, M::None, true, false },
        HistoryCase { "ReloadCountsNoPage", "show page page reload reloaded", 2, 2, M::None, true, false },
        HistoryCase { "LinkReloadBack", "show page page reload reloaded back page", 2, 1, M::None, false, true },
        HistoryCase { "ReloadClearsPendingMove", "show page page back reload reloaded", 2, 2, M::None, true, false },
        HistoryCase {
            "StopBeforeTheMoveShowedDropsIt", "show page page back stopped page", 3, 3, M::None, true, false },
        HistoryCase { "ShowResets", "show page page back show", 0, 0, M::None, false, false },
        HistoryCase { "FailWithoutMoveChangesNothing", "show page page fail", 2, 2, M::None, true, false }),
    [](const testing::TestParamInfo<HistoryCase> &info) { return std::string(info.param.name); });

} // namespace
