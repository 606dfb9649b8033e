#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ and runs each for SECONDS seconds.
# Usage: bash scripts/fuzz.sh SECONDS [TARGET...]   (no target: every one listed in fuzz/targets.txt)
# Each target starts from its seeds and the corpus it grew before (build-fuzz/corpus/TARGET/); inputs
# that crash, hang or trip a sanitizer are kept in build-fuzz/findings/TARGET/. Prints executions,
# coverage and findings per target and fails when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: bash scripts/fuzz.sh SECONDS [TARGET...]" >&2; exit 2; }
shift

declare -A maxLength=() extraSeeds=()
known=()
while read -r name _ length seeds; do
    [[ -z $name || $name == \#* ]] && continue
    known+=("$name")
    maxLength[$name]=$length
    extraSeeds[$name]=$seeds
done <fuzz/targets.txt
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=("${known[@]}")
for target in "${targets[@]}"; do
    [[ -v "extraSeeds[$target]" ]] || { echo "unknown fuzz target: $target (see fuzz/targets.txt)" >&2; exit 2; }
done

bash scripts/install-deps.sh
source scripts/compiler-cache.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLESARIUM_WERROR=ON \
    -DLESARIUM_TESTS=OFF -DLESARIUM_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target fuzz-seeds catalogue "${targets[@]/#/fuzz-}"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=0
for target in "${targets[@]}"; do
    seeds=build-fuzz/seeds/$target corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
    log=build-fuzz/logs/$target.log
    rm -rf "$seeds"
    mkdir -p "$seeds" "$corpus" "$findings" build-fuzz/logs
    build-fuzz/fuzz/fuzz-seeds "$target" "$seeds"
    for extra in ${extraSeeds[$target]}; do
        cp -r "build-fuzz/$extra" "$seeds/"
    done
    before=$(find "$findings" -type f | wc -l)
    status=0
    build-fuzz/fuzz/fuzz-"$target" -max_total_time="$seconds" -max_len="${maxLength[$target]}" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" >"$log" 2>&1 \
        || status=$?
    found=$(($(find "$findings" -type f | wc -l) - before))
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
    printf '%-20s %s s  %s executions  %s  corpus %s  findings %s\n' "$target" "$seconds" "${executions:-?}" \
        "${coverage:-cov: ? ft: ?}" "$(find "$corpus" -type f | wc -l)" "$found"
    if [[ $status -ne 0 || $found -ne 0 ]]; then
        failed=1
        echo "  fuzz-$target stopped with status $status; its log: $log" >&2
        grep -E 'ERROR|broken rule|runtime error|Test unit written' "$log" | head -5 | sed 's/^/  /' >&2 || true
    fi
done
exit $failed
