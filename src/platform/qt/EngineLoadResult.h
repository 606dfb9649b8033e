// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's account of a finished load turned into the program's load result.

#include "platform/LoadResult.h"

class QWebEngineLoadingInfo;

LoadResult engineLoadResult(const QWebEngineLoadingInfo &info);
