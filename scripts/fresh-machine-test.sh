#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's two set-up commands as a new user does: makes a minimal Debian 12 root with mmdebstrap, puts
# a clean clone of the branch main into it, and runs there, one after the other,
#   bash scripts/run.sh   - until the main window is on the screen (an Xvfb of this machine), then ends it;
#   bash scripts/test.sh  - as CI runs it (CI=true, no standard input).
# Each runs in a private mount namespace with /proc, /sys, /dev, a fresh /dev/shm and a private /tmp. Prints the
# time of every step and exits with the first failing step's status. Needs root; installs mmdebstrap, Xvfb and
# x11-utils on this machine if they are missing.
#
#   scripts/fresh-machine-test.sh [--cpus LIST] [--keep] [--root FOLDER] [--again FOLDER]
#     --cpus LIST    run both commands pinned to these processors (taskset syntax, e.g. 0,1)
#     --keep         keep the root afterwards (it is removed otherwise)
#     --root FOLDER  make the root there (default: a new folder under /var/tmp)
#     --again FOLDER no new root: bring the clone in a kept root up to main and run test.sh there once more
#                    (for finding the next fault after a mend; no longer a fresh machine)
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
source scripts/private-display.sh

cpus=""
keep=false
root=""
again=false
while [[ $# -gt 0 ]]; do
    case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --keep) keep=true; shift ;;
    --root) root=$2; shift 2 ;;
    --again) root=$2; again=true; keep=true; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[[ $(id -u) -eq 0 ]] || { echo "fresh-machine-test needs root (mmdebstrap, chroot, mounts)" >&2; exit 2; }

started=$SECONDS
step_started=$SECONDS
step() {
    printf '\n== %s (at %d s)\n' "$1" $((SECONDS - started))
    step_started=$SECONDS
}
step_done() {
    printf '== %s: %s in %d s\n' "$1" "$2" $((SECONDS - step_started))
}

host_packages=()
command -v mmdebstrap >/dev/null || host_packages+=(mmdebstrap)
command -v Xvfb >/dev/null || host_packages+=(xvfb)
command -v xwininfo >/dev/null || host_packages+=(x11-utils)
if [[ ${#host_packages[@]} -gt 0 ]]; then
    step "installing on this machine: ${host_packages[*]}"
    apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${host_packages[@]}" >/dev/null
    step_done "host packages" "installed"
fi

[[ -n $root ]] || root=$(mktemp -d /var/tmp/lesarium-fresh.XXXXXX)
xvfb=""
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    if $keep; then
        echo "The root stays in $root"
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT

make_root() {
    step "a minimal Debian 12 root in $root"
    mmdebstrap --quiet --variant=minbase --include=ca-certificates bookworm "$root" \
        "deb http://deb.debian.org/debian bookworm main" \
        "deb http://deb.debian.org/debian bookworm-updates main" \
        "deb http://deb.debian.org/debian-security bookworm-security main"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    step_done "root" "made ($(du -sh --one-file-system "$root" | cut -f1))"

    step "a clean clone of main"
    git clone --quiet --branch main --single-branch "file://$source" "$root/root/lesarium"
    step_done "clone" "$(git -C "$root/root/lesarium" log -1 --format='%h %s' | cut -c1-100)"
}

update_clone() {
    step "the kept root $root, its clone brought up to main"
    git -C "$root/root/lesarium" pull --quiet --ff-only "file://$source" main
    step_done "clone" "$(git -C "$root/root/lesarium" log -1 --format='%h %s' | cut -c1-100)"
}

# The X display of this machine that the program of run.sh shows on.
start_display() {
    start_private_display 200
    number=$display_number
    xvfb=$xvfb_pid
}

# Runs a command inside the root: own mounts, a private /tmp holding only the X socket of this machine's display,
# the environment of a fresh login.
in_root() {
    local pin=()
    [[ -n $cpus ]] && pin=(taskset -c "$cpus")
    unshare --mount --propagation private -- bash -euc '
        root=$1 number=$2; shift 2
        mount -t proc proc "$root/proc"
        mount -t sysfs sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
        mount -t tmpfs -o mode=1777 tmp "$root/tmp"
        mkdir -p -m 1777 "$root/tmp/.X11-unix"
        touch "$root/tmp/.X11-unix/X$number"
        mount --bind "/tmp/.X11-unix/X$number" "$root/tmp/.X11-unix/X$number"
        exec chroot "$root" "$@"' in-root "$root" "$number" \
        "${pin[@]}" env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# run.sh installs, builds and starts the program; it passes once the main window is on the screen.
try_run() {
    step "bash scripts/run.sh (install, build, start)"
    in_root env DISPLAY=":$number" bash -c 'cd /root/lesarium && exec bash scripts/run.sh' </dev/null \
        >"$root/root/run.log" 2>&1 &
    run=$!
    shown=false
    while kill -0 "$run" 2>/dev/null; do
        if DISPLAY=":$number" xwininfo -root -tree 2>/dev/null | grep -q '"Lesarium 1.5"'; then
            shown=true
            break
        fi
        sleep 1
    done
    if ! $shown; then
        wait "$run" || true
        tail -n 40 "$root/root/run.log"
        step_done "run.sh" "FAILED: it ended before the main window showed"
        exit 1
    fi
    step_done "run.sh" "the main window \"Lesarium 1.5\" is on the screen"
    for pid in $(pgrep -x lesarium || true); do
        [[ $(readlink "/proc/$pid/root") == "$root" ]] && kill -TERM "$pid"
    done
    wait "$run" || true
}

try_test() {
    step "CI=true bash scripts/test.sh"
    in_root env CI=true bash -c 'cd /root/lesarium && exec bash scripts/test.sh' </dev/null >"$root/root/test.log" 2>&1 &
    test=$!
    # The summary lines as they come: what was installed, each test run's result, the package.
    tail -n +1 -f --pid="$test" "$root/root/test.log" | grep -E --line-buffered \
        '^(Installing:|[0-9]+% tests passed|Total Test time|The following tests FAILED|	[0-9]+ - |build/lesarium_)' || true
    status=0
    wait "$test" || status=$?
    if [[ $status -ne 0 ]]; then
        tail -n 60 "$root/root/test.log"
        step_done "test.sh" "FAILED with status $status"
        exit "$status"
    fi
    step_done "test.sh" "passed"
}

if $again; then
    update_clone
else
    make_root
fi
start_display
$again || try_run
try_test
printf '\nAll steps passed in %d s.\n' $((SECONDS - started))
