// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder that holds the user's own files for the program beside this help program, as HTML text.

#include <QString>

QString userFilesFolderHtml();
