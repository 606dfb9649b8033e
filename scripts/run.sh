#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Lesarium and starts it from its program folder build/program/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/configure.sh
cmake --build build --target lesarium lrhlp1 lrhlp2 catalogue icons
# The browser engine's sandbox cannot run for root; for every other user it stays on.
if [[ $(id -u) -eq 0 ]]; then
    echo "Running as root: the browser engine runs without its sandbox." >&2
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
exec build/program/lesarium "$@"
