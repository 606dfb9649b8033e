// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flag file "Lesar.lr1" among the user's files: while it exists, exit never asks to hang up.

#include "platform/UserFiles.h"

namespace ExitFlagFile {

// True when a file of that name exists; a directory of that name is no flag file.
bool exists(const UserFiles &userFiles);

// Creates the file, replacing one of that name, with the single character "X". The content goes to a new
// file first, which is then renamed over the old one, so a failure leaves a file of that name as it was.
// The user's folder is made first when missing. Throws InOutError when the file cannot be written (a read-only
// folder, a directory in the way).
void write(const UserFiles &userFiles);

} // namespace ExitFlagFile
