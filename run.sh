#!/usr/bin/env bash
# Installs what is missing, builds, and starts the application with an
# optional file to open. The program starts in the folder run.sh was called
# from, so that a relative file path names the file the caller means.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
(cd "$root" && ./scripts/install-deps.sh && ./scripts/build.sh)
exec "$root/build/app/quillon" "$@"
