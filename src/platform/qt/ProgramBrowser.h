// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's browser over QtWebEngine, the one entry of the engine module the program loads late.

#include <QtGlobal>

class QWidget;
class WebBrowser;

// The name the program looks the entry up by in the loaded module.
inline constexpr char ProgramBrowserEntry[] = "lesariumProgramBrowser";

// A new browser whose view is a child of parent, with the program's own stored profile; the caller owns it.
extern "C" Q_DECL_EXPORT WebBrowser *lesariumProgramBrowser(QWidget *parent);
