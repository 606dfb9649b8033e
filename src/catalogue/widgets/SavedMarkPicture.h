// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a tree node whose paper has saved copies: the node's own picture with a small green tick in its
// lower right corner.

#include <QIcon>

// At every size the picture has (16 pixels when it names none); the picture itself stays as it is.
QIcon withSavedMark(const QIcon &picture);
