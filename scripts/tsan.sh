#!/usr/bin/env bash
# Builds the view tests, whose views render on threads of their own, with
# ThreadSanitizer (gcc) in build-tsan/ ($TSAN_BUILD_DIR) and runs them under
# scripts/tsan-suppressions.txt, window tests on an X server of their own.
#   scripts/tsan.sh [ctest options]      (default: -L views)
# Every warning goes to build-tsan/tsan-logs/; the script ends with their
# count and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ccacheenv.sh
dir="${TSAN_BUILD_DIR:-build-tsan}"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZERS=thread \
    -DQUILLON_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$dir" --parallel "${BUILD_JOBS:-3}" --target views_tests

[ $# -gt 0 ] || set -- -L views
logs="$PWD/$dir/tsan-logs"
rm -rf "$logs"
mkdir -p "$logs"
# Qt and GLib are not instrumented: their locking is invisible to the
# sanitizer, and the suppressions name their frames.
export TSAN_OPTIONS="suppressions=$PWD/scripts/tsan-suppressions.txt log_path=$logs/tsan second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
status=0
(cd "$dir" && xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure --parallel "${TEST_JOBS:-4}" "$@") || status=$?
warnings=$(cat "$logs"/tsan.* 2>/dev/null | grep -c "^WARNING: ThreadSanitizer" || true)
echo "ThreadSanitizer warnings: $warnings (in $logs/)"
[ "$warnings" = 0 ] || status=1
exit $status
