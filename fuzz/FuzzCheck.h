// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A broken rule inside a fuzz target: says which and aborts, so the fuzzer keeps the input as a finding.

void fuzzCheck(bool holds, const char *rule);
