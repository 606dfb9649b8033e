#include "HiddenPageLog.h"

Q_LOGGING_CATEGORY(hiddenPageLog, "lesarium.hiddenpage", QtWarningMsg)
