// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripts the program runs in pages, built into the engine from scripts/*.js beside this file.

#include <QJsonArray>
#include <QString>
#include <QStringView>

// The text of the built-in page script NAME.js, read once. A script missing from the build is a fault of the
// program, which ends then with a message naming it.
const QString &pageScript(QStringView name);

// The page script NAME.js, then a call of the function it defines with the arguments written as JSON: values
// reach the script as data, never as code.
QString pageScriptCall(QStringView name, QStringView function, const QJsonArray &arguments);
