// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status line's word on a completed load: complete, complete with the server's error code, or not
// loaded and why.

#include "platform/LoadResult.h"

#include <QString>

QString loadStatusText(const LoadResult &result);
