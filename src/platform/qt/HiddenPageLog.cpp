// SPDX-License-Identifier: GPL-3.0-or-later
#include "HiddenPageLog.h"

Q_LOGGING_CATEGORY(hiddenPageLog, "lesarium.hiddenpage", QtWarningMsg)
