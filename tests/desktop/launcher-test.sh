#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a folder whose name holds characters the desktop launcher must escape, then
# checks that desktop-file-validate accepts the launcher, that its Exec line names exactly the installed
# program, and that the icon theme folder holds the icon in every size. A launcher for a folder with a
# backslash (which cmake --install cannot take) is written and checked on its own.
# Usage: launcher-test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

check() {
    if [[ "$2" != "$3" ]]; then
        echo "FAIL: $1: expected [$3], got [$2]"
        fail=1
    fi
}

# The value of a key with the general escapes undone.
value() {
    sed -n "s/^$2=//p" "$1" | perl -pe 's/\\(.)/$1 eq "s" ? " " : $1 eq "n" ? "\n" : $1 eq "t" ? "\t" : $1 eq "r" ? "\r" : $1/ge'
}

# Checks a launcher written for the program folder $2.
check_launcher() {
    local launcher=$1 folder=$2
    desktop-file-validate "$launcher" || fail=1
    # Exec holds one quoted argument: strip the quotes, undo its backslashes and the doubled %.
    local program
    program=$(value "$launcher" Exec | perl -pe 's/^"(.*)"$/$1/; s/\\(.)/$1/g; s/%%/%/g')
    check Exec "$program" "$folder/lesarium"
    check TryExec "$(value "$launcher" TryExec)" "$folder/lesarium"
    check Path "$(value "$launcher" Path)" "$folder"
    check Categories "$(value "$launcher" Categories)" "Network;News;"
    check Icon "$(value "$launcher" Icon)" "lesarium"
}

prefix="$work/Zeitungen \$HOME \"100%\" \`x\`"
cmake --install "$build" --prefix "$prefix" >/dev/null
check_launcher "$prefix/lesarium.desktop" "$prefix"
[[ -x "$prefix/lesarium" ]] || { echo "FAIL: no installed program"; fail=1; }

odd="$work/back\\slash %f"
cmake -DTEMPLATE="$source/desktop/lesarium.desktop.in" -DPROGRAM_DIR="$odd" -DOUTPUT="$work/odd.desktop" \
    -P "$source/desktop/LauncherEntry.cmake"
check_launcher "$work/odd.desktop" "$odd"

# Width and height of a PNG file, read from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/icons/hicolor/${size}x${size}/apps/lesarium.png"
    if [[ ! -f "$icon" ]]; then
        echo "FAIL: missing $icon"
        fail=1
        continue
    fi
    check "icon ${size}" "$(png_size "$icon")" "${size}x${size}"
done
exit $fail
