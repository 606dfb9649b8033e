// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file the browser cannot show, offered for saving, and how its download may end.

#include <QString>

// Why a download did not complete.
enum class DownloadFailure { File, Network, Server, Cancelled, Other };

// The dialog asking where to save a file: its title and the full path it proposes.
struct SaveFileDialog {
    QString title;
    QString proposedPath;
};
