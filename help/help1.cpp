// SPDX-License-Identifier: GPL-3.0-or-later
// LRhlp1.exe: the handbook of the whole program.

#include "HandbookWindow.h"
#include "MainHandbook.h"

int main(int argc, char **argv)
{
    return runHandbook(argc, argv, mainHandbook);
}
