// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreedMemory.h"

// Any C library header first: it says which C library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
