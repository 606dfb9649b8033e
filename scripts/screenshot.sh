#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture of the main window anew, under a private Xvfb display.
# Usage: bash scripts/screenshot.sh [OUTPUT.png]   (default docs/hauptfenster.png; QT_SCALE_FACTOR is passed on)
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-docs/hauptfenster.png}")
mkdir -p "$(dirname "$output")"

bash scripts/install-deps.sh
bash scripts/configure.sh
cmake --build build --target readme-screenshot

number=$((90 + RANDOM % 100))
while [[ -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 2560x2048x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X$number ]] && break
    sleep 0.1
done
# The browser engine's sandbox cannot run for root.
[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
DISPLAY=":$number" build/tests/readme-screenshot "$output"
echo "$output"
