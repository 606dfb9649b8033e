// SPDX-License-Identifier: GPL-3.0-or-later
// LRhlp2.exe: the handbook of the selection editor.

#include "HandbookWindow.h"
#include "MainHandbook.h"

int main(int argc, char **argv)
{
    return runHandbook(argc, argv, selectionHandbook);
}
