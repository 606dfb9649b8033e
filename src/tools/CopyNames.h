// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the name of a file in a page folder says, read as its bytes: whether it is a copy (a page ".htm",
// ".html" or a PDF edition ".pdf", in any case), the stem a page shares with its "…_files" folder, its day.

#include <QDate>

#include <optional>
#include <string_view>

enum class CopyKind { Page, Pdf };

// Nothing for a name that is no copy.
std::optional<CopyKind> copyKindOf(std::string_view name);

// The name without its last extension ("Titel20240314.htm" gives "Titel20240314").
std::string_view stemOf(std::string_view name);

// The stem of a "…_files" folder's page; nothing for another folder name.
std::optional<std::string_view> filesFolderStem(std::string_view folderName);

// The day in the eight ASCII digits just before the name's last dot; invalid for none, or for no such day.
QDate dayInName(std::string_view name);
