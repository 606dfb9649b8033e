#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program itself is linked without the browser engine, which it loads while its title picture shows: linked
# in, the engine would make Qt prepare OpenGL before the picture. The engine module beside it holds the engine.
# Usage: engine-late-test.sh PROGRAM_DIR
set -euo pipefail
program=$(readelf -d "$1/lesarium")
module=$(readelf -d "$1/lesarium-engine.so")
if grep -i webengine <<<"$program"; then
    echo "FAIL: the program is linked with the engine"
    exit 1
fi
grep -q libQt6WebEngineWidgets <<<"$module" || { echo "FAIL: the engine module does not hold the engine"; exit 1; }
echo "the engine is only in its module"
