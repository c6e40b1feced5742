#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
# Warnings in the project's own code fail the build.
QUILLON_WERROR=ON ./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
# The tests labelled "window" show real windows on this X server; the others
# stay offscreen.
exec xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure --parallel "$(nproc)" "$@"
