// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

// Prints the broken rule to stderr and aborts; a rule that holds costs nothing more.
void fuzzCheck(bool holds, const char *rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken rule: %s\n", rule);
    std::abort();
}
