// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionFailure.h"

// Sorts load outcomes into those that want a connection and all others, which fall to the default.
bool failedForWantOfConnection(const LoadResult &result)
{
    using Outcome = LoadResult::Outcome;
    switch (result.outcome) {
    case Outcome::NoConnection:
    case Outcome::NoSuchHost:
    case Outcome::Refused:
        return true;
    default:
        return false;
    }
}
