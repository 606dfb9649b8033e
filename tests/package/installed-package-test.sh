#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package end to end, run as root on an X display (DISPLAY set):
#   checks the package that scripts/package.sh built with lintian and readelf (no warning, every binary hardened)
#   and appstreamcli, installs it with apt, and lets an ordinary user start /usr/bin/lesarium, driven over a
#   private accessibility bus: show a served page from a personal catalogue, save it, save a personal selection,
#   end through the exit question with its box ticked.
# Then: the user's files are in ~/.local/share/lesarium, the package is unchanged (dpkg --verify), nothing was
# written under /usr, the engine ran with its sandbox, every file the program and its engine processes mapped
# belongs to the package or its dependency closure, and apt remove leaves the user's files.
# Usage: installed-package-test.sh SOURCE_DIR BUILD_DIR PACKAGE.deb
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
user=lesarium-probe
work=$(mktemp -d)
server=
started=$(date +%s)

say() { echo "package test: $*"; }
fail() {
    echo "package test FAILED: $*" >&2
    exit 1
}

cleanup() {
    [[ -n $server ]] && kill "$server" 2>/dev/null
    if dpkg-query -W -f='${Status}' lesarium 2>/dev/null | grep -q "install ok installed"; then
        flock /tmp/apt.lock apt-get remove -y -q lesarium >/dev/null 2>&1 || true
    fi
    if id "$user" >/dev/null 2>&1; then
        pkill -KILL -u "$user" 2>/dev/null || true
        userdel -r "$user" >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

[[ $(id -u) -eq 0 ]] || fail "must run as root (installs a package, creates a user)"
[[ -n ${DISPLAY:-} ]] || fail "needs an X display"

# --- The package and its checks -------------------------------------------------------------------------------
deb=$3
[[ -f $deb ]] || fail "no package at $deb"
# A warning fails as an error does, and so does a binary built without Debian's hardening (its tags are infos).
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$work/lintian.txt" 2>&1 \
    || { cat "$work/lintian.txt"; fail "lintian reports errors or warnings"; }
sed 's/^/  /' "$work/lintian.txt"
! grep '^.: lesarium: hardening-' "$work/lintian.txt" || fail "lintian finds binaries built without hardening"
dpkg-deb -x "$deb" "$work/unpacked"
# Lintian does not look for the stack protector: every binary of the package calls its check.
binaries=0
for binary in "$work"/unpacked/usr/lib/lesarium/*; do
    [[ -f $binary && ! -L $binary && $(head -c 4 "$binary") == $'\x7fELF' ]] || continue
    binaries=$((binaries + 1))
    symbols=$(readelf -W --dyn-syms "$binary")
    grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "built without the stack protector: ${binary#"$work/unpacked"}"
done
[[ $binaries -gt 0 ]] || fail "no binaries in /usr/lib/lesarium"
appstreamcli validate --no-net "$work/unpacked/usr/share/metainfo/de.lesarium.lesarium.metainfo.xml" \
    || fail "appstreamcli rejects the metainfo"
desktop-file-validate "$work/unpacked/usr/share/applications/lesarium.desktop" \
    || fail "the launcher is no valid desktop entry"

# --- Installed by apt, as a user would ----------------------------------------------------------------------
flock /tmp/apt.lock apt-get install -y -q "$deb" >"$work/apt.txt" 2>&1 || { cat "$work/apt.txt"; fail "apt install"; }
[[ -x /usr/bin/lesarium && -x /usr/lib/lesarium/lesarium ]] || fail "the installed program is missing"
touch "$work/installed"

id "$user" >/dev/null 2>&1 && userdel -r "$user" >/dev/null 2>&1
useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
data=$home/.local/share/lesarium

# A page on this machine and a personal catalogue naming it, in the user's folder before the first start.
mkdir -p "$work/site"
cat >"$work/site/tagesblatt.html" <<'PAGE'
<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Tagesblatt Nord</title></head>
<body><h1>Tagesblatt Nord</h1><p>Nachrichten aus dem Norden.</p><a href="mailto:redaktion@example.org">Redaktion</a></body></html>
PAGE
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -u -m http.server --bind 127.0.0.1 --directory "$work/site" "$port" >"$work/server.txt" 2>&1 &
server=$!
printf 'Testland\tNord\tTagesblatt Nord\thttp://tagesblatt.localhost:%s/tagesblatt.html\n' "$port" >"$work/personal.tsv"
runuser -u "$user" -- mkdir -p "$data"
"$build_dir/data/lrx-build" "$work/personal.tsv" "$work/LesapDB.lrx"
install -o "$user" -g "$user" -m 644 "$work/LesapDB.lrx" "$data/LesapDB.lrx"

# --- The user's run over a private accessibility bus --------------------------------------------------------
pids_file=$home/lesarium-pids
runtime=$work/runtime
install -d -o "$user" -m 700 "$runtime"
chmod 755 "$work"
install -m 644 "$source_dir/tests/package/drive-installed-program.py" "$work/drive.py"
runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
    LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" LESARIUM_PIDS_FILE="$pids_file" LESARIUM_SERVER_LOG="$work/server.txt" \
    dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        launcher=$!
        python3 "$0"
        status=$?
        kill $launcher 2>/dev/null
        exit $status' "$work/drive.py" >"$work/drive.txt" 2>&1 &
driver=$!

# While the program runs, after its page and selection: its processes, their command lines and mapped files.
for _ in $(seq 600); do
    [[ -s $pids_file ]] && break
    kill -0 "$driver" 2>/dev/null || break
    sleep 0.5
done
[[ -s $pids_file ]] || { cat "$work/drive.txt"; fail "the program never reached its end"; }
program=$(cut -d' ' -f1 "$pids_file")
descendants() { for child in $(pgrep -P "$1"); do echo "$child"; descendants "$child"; done; }
processes=("$program" $(descendants "$program"))
: >"$work/loaded.txt"
sandboxed=0
for pid in "${processes[@]}"; do
    tr '\0' ' ' <"/proc/$pid/cmdline" >"$work/cmdline" || continue
    grep -q -- '--no-sandbox' "$work/cmdline" && fail "an engine process runs without its sandbox: $(cat "$work/cmdline")"
    # A renderer in a user namespace of its own and under a seccomp filter: the engine's sandbox at work.
    if grep -q -- '--type=renderer' "$work/cmdline" && [[ $(readlink "/proc/$pid/ns/user") != $(readlink "/proc/$program/ns/user") ]] \
        && grep -q '^Seccomp:[[:space:]]*2' "/proc/$pid/status"; then
        sandboxed=$((sandboxed + 1))
    fi
    awk '$6 ~ /^\// { print $6 }' "/proc/$pid/maps" >>"$work/loaded.txt" 2>/dev/null || true
done
[[ $sandboxed -gt 0 ]] || fail "no renderer of the engine runs in its sandbox"
say "${#processes[@]} processes, $sandboxed renderer(s) sandboxed, none with --no-sandbox"
rm -f "$pids_file"
wait "$driver" || { cat "$work/drive.txt"; fail "driving the program"; }
cat "$work/drive.txt"

# --- The user's files, and nothing else written ---------------------------------------------------------------
compgen -G "$data/offline/Testland-Nord-TagesblattNord/*.htm*" >/dev/null || fail "no saved page in $data/offline"
[[ -s $data/LesapDB.lrx ]] && ! cmp -s "$data/LesapDB.lrx" "$work/LesapDB.lrx" \
    || fail "the personal selection was not saved anew in $data"
[[ $(cat "$data/Lesar.lr1") == X ]] || fail "the exit question's flag is not in $data"
[[ $(stat -c %U "$data/Lesar.lr1") == "$user" ]] || fail "the flag file belongs to someone else"
dpkg --verify lesarium || fail "the installed package changed"
written=$(find /usr -xdev -newer "$work/installed" \( -user "$user" -o -path '/usr/lib/lesarium*' \
    -o -path '/usr/share/lesarium*' -o -path '/usr/share/*/lesarium*' \) -print)
[[ -z $written ]] || fail "written under /usr: $written"

# --- Every file the program loaded comes from the package or what it depends on -----------------------------
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances lesarium | grep -v '^ ' | tr -d '<>' | sed 's/:.*//' | sort -u >"$work/closure.txt"
dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }' >>"$work/closure.txt"
strays=()
while read -r file; do
    owners=$(dpkg-query -S "$file" 2>/dev/null || dpkg-query -S "${file#/usr}" 2>/dev/null || true)
    if [[ -z $owners ]]; then
        # Caches that a package's trigger writes belong to no package: the locale archive, fontconfig's and MIME's.
        [[ $file == *.cache || $file == */locale-archive || $file == /var/cache/fontconfig/* ]] && continue
        strays+=("$file (no package)")
        continue
    fi
    found=0
    for owner in $(echo "$owners" | sed 's/: .*//; s/, / /g; s/:[a-z0-9]*//g'); do
        grep -qx "$owner" "$work/closure.txt" && found=1
    done
    [[ $found -eq 1 ]] || strays+=("$file ($owners)")
done < <(sort -u "$work/loaded.txt" | grep -v -e '^/dev/' -e '^/memfd:' -e '^/SYSV' -e '^/tmp/' -e '^/proc/' \
    -e "^$home" -e '(deleted)$')
[[ ${#strays[@]} -eq 0 ]] || fail "loaded from outside the dependency closure: ${strays[*]}"
say "$(sort -u "$work/loaded.txt" | wc -l) loaded files, all from the package's dependency closure"

# --- Removed, the user's files stay ------------------------------------------------------------------------
flock /tmp/apt.lock apt-get remove -y -q lesarium >/dev/null 2>&1 || fail "apt remove"
[[ ! -e /usr/bin/lesarium && ! -e /usr/lib/lesarium && ! -e /usr/share/lesarium ]] || fail "apt remove left the program"
[[ -s $data/LesapDB.lrx && -e $data/Lesar.lr1 ]] && compgen -G "$data/offline/*/*.htm*" >/dev/null \
    || fail "apt remove took the user's files"
say "passed in $(($(date +%s) - started)) seconds"
