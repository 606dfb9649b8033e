# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # sets variables for the script that sources it
# Sourced: start_private_display FIRST starts an Xvfb display of its own on the first free number from a random
# one in FIRST..FIRST+99 on and waits for its socket; it sets display_number and xvfb_pid. The caller ends it.
start_private_display() {
    local number=$(($1 + RANDOM % 100))
    while [[ -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    display_number=$number
    for _ in $(seq 50); do
        [[ -S /tmp/.X11-unix/X$number ]] && break
        sleep 0.1
    done
}
