// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands the free pages of the program's heap back to the system. The engine draws an off-screen view in
// software into buffers of the program's heap; once the view is gone they are free, but the allocator keeps
// most of them for later use, so a batch of such views would leave the program as big as its largest moment.

void returnFreedMemory();
