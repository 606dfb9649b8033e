// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course of pages loaded unseen, step by step with the time since each page started, for finding where a
// batch of front pages spends its time: QT_LOGGING_RULES="lesarium.hiddenpage.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(hiddenPageLog)
