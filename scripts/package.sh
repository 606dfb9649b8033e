#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build/lesarium_<version>_amd64.deb from the shared build folder build/, building
# only what the package holds, and prints its path. Install it with: sudo apt install ./build/lesarium_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/configure.sh
cmake --build build --target lesarium lrhlp1 lrhlp2 catalogue icons package-files
rm -f build/lesarium_*.deb
(cd build && cpack -G DEB >/dev/null)
ls build/lesarium_*_amd64.deb
