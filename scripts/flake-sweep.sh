#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Looks for tests that pass by luck: runs the tests that start the real browser or the program (end-to-end,
# accessibility, desktop, D-Bus; with --package also the Debian package test) RUNS times in a row on a private
# Xvfb, optionally pinned to some processors while a build of its own loads the machine, and prints for each test
# how often it failed. The build folder must have been built (scripts/test.sh or cmake --build build).
#
#   scripts/flake-sweep.sh RUNS [--cpus LIST] [--load] [--package] [--build DIR] [--regex REGEX]
#     --cpus LIST  pin the tests to these processors (taskset syntax, e.g. 0,1)
#     --load       meanwhile rebuild a copy of the program in DIR-load/ again and again, without the cache
#     --package    also build the package and run tests/package RUNS times (needs root)
#     --regex R    the ctest names to run (default: everything but the unit and window tests)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:?how many runs}
shift
cpus=""
load=false
package=false
build=build
regex=""
while [[ $# -gt 0 ]]; do
    case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --load) load=true; shift ;;
    --package) package=true; shift ;;
    --build) build=$2; shift 2 ;;
    --regex) regex=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
pin=()
[[ -n $cpus ]] && pin=(taskset -c "$cpus")
log=$(mktemp -d /tmp/flake-sweep.XXXXXX)

source scripts/private-display.sh
start_private_display 300
pids=("$xvfb_pid")
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=:$display_number

if $load; then
    (while true; do
        rm -rf "$build-load"
        cmake -S . -B "$build-load" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null 2>&1 || true
        cmake --build "$build-load" >/dev/null 2>&1 || true
    done) &
    pids+=($!)
fi

deb=""
if $package; then
    deb=$(bash scripts/package.sh | tail -n 1)
fi

declare -A failures=()
any=false
for run in $(seq "$runs"); do
    started=$SECONDS
    if [[ -n $regex ]]; then
        selection=(--tests-regex "$regex")
    else
        selection=(--exclude-regex '^(unit|ui)\.')
    fi
    "${pin[@]}" ctest --test-dir "$build" "${selection[@]}" --output-on-failure >"$log/run-$run.txt" 2>&1 || true
    failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) .*/\1/p' "$log/run-$run.txt")
    if $package; then
        "${pin[@]}" bash tests/package/installed-package-test.sh "$PWD" "$PWD/$build" "$PWD/$deb" \
            >"$log/package-$run.txt" 2>&1 || failed+=$'\n'"package.installed"
    fi
    summary=$(grep -E '^[0-9]+% tests passed' "$log/run-$run.txt" || echo "no summary")
    printf 'run %d: %s; %d s\n' "$run" "$summary" $((SECONDS - started))
    for name in $failed; do
        failures[$name]=$((${failures[$name]:-0} + 1))
        any=true
        printf '  failed: %s\n' "$name"
    done
done

printf '\n%d runs%s%s. Logs in %s\n' "$runs" "${cpus:+, pinned to $cpus}" "$($load && echo ', under a build')" "$log"
if ! $any; then
    echo "No test failed."
    exit 0
fi
for name in "${!failures[@]}"; do
    printf '%3d of %d  %s\n' "${failures[$name]}" "$runs" "$name"
done | sort -rn
exit 1
