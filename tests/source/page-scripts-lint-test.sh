#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scripts the program runs in pages (src/platform/qt/scripts/*.js) pass Debian's eslint with the rules of
# the .eslintrc.yml beside them, without an error or a warning. Fails when eslint is not installed.
# Usage: page-scripts-lint-test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: page-scripts-lint-test.sh SOURCE_DIR}
# From the scripts' folder: this eslint takes no file outside the working folder.
cd "$source_dir/src/platform/qt/scripts"

command -v eslint >/dev/null || {
    echo "FAIL: eslint is missing; install the Debian package eslint (scripts/install-deps.sh does)"
    exit 1
}
shopt -s nullglob
files=(*.js)
[[ ${#files[@]} -gt 0 ]] || { echo "FAIL: no page scripts in $PWD"; exit 1; }

# Debian's eslint takes its modules from /usr/share/nodejs, where only Debian's own Node.js looks by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
eslint --version
eslint --max-warnings 0 "${files[@]}"
echo "all ${#files[@]} page scripts pass eslint"
