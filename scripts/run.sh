#!/usr/bin/env bash
# Installs what is missing, builds Lesarium and starts it from its program folder build/program/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target lesarium lrhlp1 lrhlp2 catalogue
exec build/program/lesarium "$@"
