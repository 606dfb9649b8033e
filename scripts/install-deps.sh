#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Lesarium need, if any are missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-webengine-dev qt6-declarative-dev libqt6webenginecore6-bin qt6-translations-l10n libgl-dev libcups2-dev
    tango-icon-theme fonts-dejavu-core
    libgtest-dev libgmock-dev clang-format eslint xvfb xauth ripgrep desktop-file-utils procps
    poppler-utils xclip x11-utils openssl libxcb1-dev libxcb-damage0-dev
    cups-daemon cups-client cups-filters printer-driver-cups-pdf
    python3-pyatspi at-spi2-core
    dbus-daemon python3-dbusmock
    clang libclang-rt-14-dev llvm
    dpkg-dev file lintian appstream
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
