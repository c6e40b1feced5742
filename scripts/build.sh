#!/usr/bin/env bash
# Configures and builds everything in build/, or in $BUILD_DIR when set
# (Ninja when present).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccacheenv.sh
dir="${BUILD_DIR:-build}"
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --parallel "${BUILD_JOBS:-$(nproc)}"
