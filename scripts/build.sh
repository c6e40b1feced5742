#!/usr/bin/env bash
# Configures and builds everything in build/, or in $BUILD_DIR when set
# (Ninja when present).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache hits across clones of the tree (paths relative to it) and with the
# precompiled headers.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
dir="${BUILD_DIR:-build}"
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --parallel "${BUILD_JOBS:-$(nproc)}"
