// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the main window's command states in tests, by short command names.

#include <QString>

#include <initializer_list>

class QWidget;

namespace CommandStateChecks {

// The short names of the enabled commands of the main window, in a fixed order: show back forward stop
// reload download print copy links mails find offline always. A command whose controls disagree appears
// as "name?".
QString enabled(const QWidget &form);

// The same order for a chosen set of names, given as space-separated groups.
QString expected(std::initializer_list<const char *> groups);

// Uses the tool button or menu action of that object name as a user would; fails the test when there is
// none or it is disabled (a user reaches only enabled controls).
void click(const QWidget &form, const char *control);

// Download, print, copy, the two lists and search on the page.
inline constexpr const char *PageTools = "download print copy links mails find";

} // namespace CommandStateChecks
