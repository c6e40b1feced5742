#!/usr/bin/env bash
# Configures and builds everything in build/, or in $BUILD_DIR when set
# (Ninja when present). QUILLON_WERROR=ON makes warnings errors; BUILD_TYPE
# names the build type (RelWithDebInfo when unset; Release for the
# benchmarks' figures).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccacheenv.sh
dir="${BUILD_DIR:-build}"
generator=()
options=()
if [ -n "${QUILLON_WERROR:-}" ]; then
  options=(-DQUILLON_WERROR="$QUILLON_WERROR")
fi
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
  generator=(-G Ninja)
fi
cmake -S . -B "$dir" "${generator[@]}" "${options[@]}" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$dir" --parallel "${BUILD_JOBS:-$(nproc)}"
