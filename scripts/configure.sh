#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures the one build folder build/ that running and testing share, so switching between
# scripts/run.sh and scripts/test.sh never rebuilds: one build type, the same options.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-cache.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLESARIUM_WERROR=ON "${launcher[@]}" >/dev/null
