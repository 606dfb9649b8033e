#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program twice in a copy of its folder and reads what it writes to the terminal: on its own
# it must not print the browser engine's information log; with the user's own QT_LOGGING_RULES asking
# for it, the log shows (which also proves the first run started the engine far enough to print it).
# Needs an X display. Usage: quiet-start-test.sh PROGRAM_DIR
set -euo pipefail
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$1" "$work/program"
rm -rf "$work/program/offline" "$work/program/LesapDB.lrx" "$work/program/Lesar.lr1"
[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1

# Runs the program until its engine has started a page process and a second more, then ends it.
run() {
    "$work/program/lesarium" >"$work/out" 2>&1 &
    pid=$!
    for _ in $(seq 600); do
        pgrep -P $pid QtWebEngine >/dev/null && break
        sleep 0.1
    done
    pgrep -P $pid QtWebEngine >/dev/null || { echo "FAIL: the engine never started"; cat "$work/out"; exit 1; }
    sleep 1
    kill $pid
    wait $pid 2>/dev/null || true
    pid=
}

unset QT_LOGGING_RULES
run
if grep -q 'qt.webenginecontext' "$work/out"; then
    echo "FAIL: the engine's information log shows by default:"
    cat "$work/out"
    exit 1
fi

QT_LOGGING_RULES='qt.webenginecontext.info=true' run
if ! grep -q 'qt.webenginecontext' "$work/out"; then
    echo "FAIL: the log stays off although the user asked for it:"
    cat "$work/out"
    exit 1
fi
echo "quiet by default, shown on request"
