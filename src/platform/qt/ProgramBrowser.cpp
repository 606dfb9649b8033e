// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramBrowser.h"

#include "WebEngineBrowser.h"

// Builds the browser with a non-empty storage name, since an empty one would select an unnamed
// profile.
WebBrowser *lesariumProgramBrowser(QWidget *parent)
{
    return new WebEngineBrowser(parent, QStringLiteral("Lesarium"));
}
