#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names its licence in its first line, or in its second after a "#!" line:
#   // SPDX-License-Identifier: GPL-3.0-or-later   (C++ sources and headers, page scripts)
#   # SPDX-License-Identifier: GPL-3.0-or-later    (shell, Python, CMake)
# Source files: *.cpp, *.h, *.h.in, *.js, *.sh, *.py, *.cmake, CMakeLists.txt and .ci/run. Build folders (any folder
# holding a CMakeCache.txt) and .git are not looked into. Lists every file without the line and fails then.
# Usage: licence-lines-test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: licence-lines-test.sh SOURCE_DIR}
cd "$source_dir"
licence='SPDX-License-Identifier: GPL-3.0-or-later'

names_licence() {
    local first second
    { IFS= read -r first || true; IFS= read -r second || true; } <"$1"
    [[ $first == '#!'* ]] && first=$second
    [[ $first == "// $licence" || $first == "# $licence" ]]
}

checked=0
missing=()
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    names_licence "$file" || missing+=("${file#./}")
done < <(find . \( -name .git -o -type d -exec test -e '{}/CMakeCache.txt' \; \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name '*.js' -o -name '*.sh' -o -name '*.py' \
    -o -name '*.cmake' -o -name CMakeLists.txt -o -path ./.ci/run \) -print0)

[[ $checked -gt 0 ]] || { echo "FAIL: no source files under $source_dir"; exit 1; }
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "FAIL: ${#missing[@]} of $checked source files do not begin with the line \"$licence\":"
    printf '  %s\n' "${missing[@]}" | sort
    exit 1
fi
echo "all $checked source files name their licence, GPL-3.0-or-later"
