// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which failed loads want a connection: no network, the server's name not found, or the connection refused.
// An error code of the server, an untrusted certificate, a refused login or a server that does not answer in
// time are failures of another kind.

#include "platform/LoadResult.h"

bool failedForWantOfConnection(const LoadResult &result);
