#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan in build-fuzz/
# ($FUZZ_BUILD_DIR), starts every one of them for a few seconds, and runs the
# named ones for the given time each with OSS-Fuzz's limits on a copy of
# their corpus (fuzz/corpus/<name>/ stays as it is), $FUZZ_PARALLEL at once.
#   scripts/fuzz.sh <name>[,<name>...] <seconds> [libFuzzer options]
#   scripts/fuzz.sh all <seconds>     every target
#   scripts/fuzz.sh start             only build and start every target
# A run goes to build-fuzz/fuzz-runs/<name>/: corpus/ (the copy and what the
# run adds), crashes/ (every finding and input slower than 10 s, replayable with
# "build-fuzz/fuzz/<name>_fuzzer <file>") and log. A target's scratch files
# live in memory, in a folder of its own under /dev/shm.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || { [ "$1" != start ] && [ $# -lt 2 ]; }; then
  echo "usage: $0 <name>[,<name>...]|all <seconds> [libFuzzer options]" >&2
  echo "       $0 start" >&2
  exit 2
fi
targets=$(sed -n '/^set(QUILLON_FUZZ_TARGETS/,/)/p' fuzz/CMakeLists.txt | tr -d '()' | tail -n +2 | xargs)
names=()
seconds=0
if [ "$1" != start ]; then
  if [ "$1" = all ]; then
    read -r -a names <<<"$targets"
  else
    IFS=, read -r -a names <<<"$1"
  fi
  seconds=$2
  shift 2
fi
for name in "${names[@]}"; do
  if [[ " $targets " != *" $name "* ]]; then
    echo "error: there is no fuzz target \"$name\" in fuzz/CMakeLists.txt" >&2
    exit 2
  fi
done

# clang with libFuzzer and the sanitizer runtimes is not in the package list
# of scripts/install-deps.sh (CI builds with gcc); installed here when missing.
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: packages are missing and this script is not running as root" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

source scripts/ccacheenv.sh
dir="${FUZZ_BUILD_DIR:-build-fuzz}"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DQUILLON_BUILD_FUZZERS=ON -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCHMARKS=OFF >/dev/null
fi
build_targets=()
for name in $targets; do
  build_targets+=("${name}_fuzzer")
done
cmake --build "$dir" --parallel "${BUILD_JOBS:-3}" --target "${build_targets[@]}"

# A function with versions chosen by an ifunc resolver kills every target
# that loads it before main; name it rather than leave the targets to die.
ifuncs=$(find "$dir" -name 'lib*.so' -exec sh -c 'readelf -rsW "$1" | grep -qE "IRELATIVE| IFUNC " && echo "$1"' _ {} \;)
if [ -n "$ifuncs" ]; then
  echo "error: these libraries of the fuzz build hold functions with versions (target_clones), whose resolvers crash before the sanitizers are up:" >&2
  echo "$ifuncs" >&2
  exit 1
fi

# One run of a target: its output in $run/log, its exit status in
# $run/status, its scratch files in a folder of its own in memory.
fuzz_one() {
  local name=$1 seconds=$2 run=$3
  shift 3
  local options=()
  case "$name" in
    subtree_xml | snapshot | hardware_entry | preferences) options+=(-dict=fuzz/parameterxml.dict) ;;
    curve_xml) options+=(-dict=fuzz/curvexml.dict) ;;
  esac
  local scratch
  scratch=$(mktemp -d "/dev/shm/quillon-fuzz-$name.XXXXXX")
  local status=0
  TMPDIR="$scratch" QT_QPA_PLATFORM=offscreen "$dir/fuzz/${name}_fuzzer" -rss_limit_mb=2560 -timeout=25 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$run/crashes/" \
    "${options[@]}" "$@" "$run/corpus" >"$run/log" 2>&1 || status=$?
  rm -rf "$scratch"
  echo $status >"$run/status"
}

# Runs fuzz_one for each name, $jobs at once, and waits for them all.
fuzz_all() {
  local seconds=$1 runs=$2 fresh=$3 jobs=$4
  shift 4
  local running=0 name run
  for name in "${names[@]}"; do
    run="$dir/$runs/$name"
    rm -rf "$run/corpus" "$run/status"
    mkdir -p "$run/crashes"
    if [ "$fresh" = yes ]; then
      mkdir "$run/corpus"
    else
      cp -r "fuzz/corpus/$name" "$run/corpus"
    fi
    fuzz_one "$name" "$seconds" "$run" "$@" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait
}

# Every target starts and fuzzes a few seconds from an empty corpus: one that
# cannot start (or dies at once) fails here, whichever are to run.
start_seconds=${FUZZ_START_SECONDS:-3}
jobs=${FUZZ_PARALLEL:-5}
asked=("${names[@]}")
read -r -a names <<<"$targets"
echo "Starting every fuzz target for $start_seconds s, $jobs at once"
fuzz_all "$start_seconds" fuzz-starts yes "$jobs"
failed=0
for name in "${names[@]}"; do
  run="$dir/fuzz-starts/$name"
  result=$(cat "$run/status")
  if [ "$result" != 0 ]; then
    echo "error: fuzz target $name ended with status $result within $start_seconds s (139: killed by SIGSEGV); its output is in $run/log:" >&2
    tail -n 5 "$run/log" >&2
    failed=1
  fi
done
[ $failed = 0 ] || exit 1
echo "Every fuzz target starts."
names=("${asked[@]}")
[ ${#names[@]} -gt 0 ] || exit 0

echo "Fuzzing ${names[*]} for $seconds s each, $jobs at once; findings go to $dir/fuzz-runs/<name>/crashes/"
fuzz_all "$seconds" fuzz-runs no "$jobs" "$@"
status=0
for name in "${names[@]}"; do
  run="$dir/fuzz-runs/$name"
  [ "$(cat "$run/status")" = 0 ] || status=1
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run/log" | tail -n 1)
  # libFuzzer also keeps inputs slower than 10 s, which are no fault.
  faults=$(find "$run/crashes" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  slow=$(find "$run/crashes" -type f -name 'slow-unit-*' | wc -l)
  echo "$name: ${executions:-?} executions (${speed:-?} a second), $faults findings and $slow slow inputs in $run/crashes/, log in $run/log"
done
exit $status
