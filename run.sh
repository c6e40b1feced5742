#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application with an
# optional file to open.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
if [ -x build/app/quillon ]; then
  exec build/app/quillon "$@"
fi
echo "Built everything. The application shell does not exist yet, so there is no window to start."
