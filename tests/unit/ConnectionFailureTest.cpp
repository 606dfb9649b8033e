// SPDX-License-Identifier: GPL-3.0-or-later
// Which ends of a load want a connection, from the engine's error numbers and the server's codes as the browser
// reports them.

#include "browsing/ConnectionFailure.h"

#include <gtest/gtest.h>

namespace {

// The wanted rows are the six net errors where no network, no name or a refused connection stood
// in the way. The false rows hold their near neighbours, so a rule as broad as "every negative
// number" fails: -102, a refusal, wants a connection, while -101, a reset, does not.
TEST(ConnectionFailure, OnlyNoNetworkAnUnknownNameAndARefusalWantAConnection)
{
    const struct {
        const char *name;
        LoadResult result;
        // The answer expected from failedForWantOfConnection for this row's result.
        bool wanted;
    } cases[] = {
        { "internet disconnected", LoadResult::fromNetError(-106), true },
        { "address unreachable", LoadResult::fromNetError(-109), true },
        { "network changed", LoadResult::fromNetError(-21), true },
        { "name not resolved", LoadResult::fromNetError(-105), true },
        { "name resolution failed", LoadResult::fromNetError(-137), true },
        { "refused", LoadResult::fromNetError(-102), true },
        { "loaded", LoadResult::fromHttpStatus(200), false },
        { "cancelled", LoadResult::fromNetError(-3), false },
        { "not found", LoadResult::fromHttpStatus(404), false },
        { "server error", LoadResult::fromHttpStatus(500), false },
        { "untrusted certificate", LoadResult::fromNetError(-202), false },
        { "timed out", LoadResult::fromNetError(-118), false },
        { "connection reset", LoadResult::fromNetError(-101), false },
        { "too many redirects", LoadResult::fromNetError(-310), false },
        { "blocked while offline", LoadResult::fromNetError(-20), false },
        { "other failure", LoadResult::fromNetError(-999), false },
        { "login refused", { LoadResult::Outcome::LoginRefused, 0 }, false },
        { "login cancelled", { LoadResult::Outcome::LoginCancelled, 0 }, false },
    };
    for (const auto &c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong row, and
        // this trace tells which one it was.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failedForWantOfConnection(c.result), c.wanted);
    }
}

} // namespace
