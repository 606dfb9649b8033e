// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Backgrounds in a saved copy. The engine saves the pictures of <img> elements and points them at the saved
// files, but leaves a background set in an element's style pointing at the web, where an offline reader
// cannot reach it. So before the save each such background gets a hidden marker picture of the same address,
// which the engine saves like any picture; afterwards the copy's backgrounds are pointed at the markers'
// saved files and the markers are taken out.

#include <QByteArray>

// The attribute that marks a marker picture; it holds the background's web address.
inline constexpr char backgroundMarkerAttribute[] = "data-lesarium-background";

// The saved page's text with each marked background's address, wherever it stands as a whole address (in a
// style, a link), replaced by the file its marker was saved as, and every marker removed. A marker whose
// picture was not saved still points at the web; its address is left as it was.
QByteArray relinkedBackgrounds(const QByteArray &html);
