# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the build scripts: sets `launcher` to the CMake option that compiles through ccache when it is
# installed, with paths taken relative to this clone so that another clone or worktree reuses the cache, and
# with the precompiled headers allowed in the cache.
launcher=()
if command -v ccache >/dev/null; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=true;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
fi
