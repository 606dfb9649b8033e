// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking a page a question by script and waiting for the answer, for the few commands that must know it
// before they go on.

#include <QString>
#include <QVariant>

#include <optional>

class QWebEnginePage;

// Runs the script in the page's application world and waits for its value without handling the user's input;
// nothing when the page does not answer within the time (a page caught in a loop of its own never does).
std::optional<QVariant> waitForScriptValue(QWebEnginePage &page, const QString &script, int timeoutMs);
