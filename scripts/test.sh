#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with warnings as errors and runs every test:
# unit and window tests offscreen, end-to-end tests with the real browser on a private Xvfb display; the Debian
# package installed with apt and used by an ordinary user (tests/package); the unit and window tests once more
# under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, where any report fails the test); then
# every fuzz target for LESARIUM_FUZZ_SECONDS seconds (30).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/configure.sh
source scripts/compiler-cache.sh
cmake --build build
cmake --build build --target check-format
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLESARIUM_WERROR=ON -DLESARIUM_SANITIZE=ON \
    "${launcher[@]}" >/dev/null
cmake --build build-asan --target unit_tests ui_tests

source scripts/private-display.sh
start_private_display 90
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
display=:$display_number
export DISPLAY=$display

# The unit and window tests run side by side; the tests that start the real browser or the program one at a time.
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --tests-regex '^(unit|ui)\.'
ctest --test-dir build --output-on-failure --exclude-regex '^(unit|ui)\.'

# The Debian package built from build/, installed with apt and used by an ordinary user (needs root).
deb=$(bash scripts/package.sh | tail -n 1)
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
"${sudo[@]}" env DISPLAY="$display" bash tests/package/installed-package-test.sh "$PWD" "$PWD/build" "$PWD/$deb"

# Every report, leaks included, ends the test program and so fails its test.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

bash scripts/fuzz.sh "${LESARIUM_FUZZ_SECONDS:-30}"
