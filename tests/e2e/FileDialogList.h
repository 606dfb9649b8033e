// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list of Qt's own file dialog: the folder it shows, as a test reads it.

#include <QStringList>

class QAbstractItemView;
class QFileDialog;

// The dialog's list view, or nullptr while it lists nothing yet (the folder is read in the background).
QAbstractItemView *listedFolder(QFileDialog &box);
// The names the list shows, sorted; empty until the folder has been read.
QStringList listedNames(QFileDialog &box);
