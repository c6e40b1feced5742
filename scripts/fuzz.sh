#!/usr/bin/env bash
# Builds one fuzz target with clang, libFuzzer, ASan and UBSan in build-fuzz/
# ($FUZZ_BUILD_DIR) and runs it for the given time with OSS-Fuzz's limits on
# a copy of its corpus (fuzz/corpus/<name>/ stays as it is).
#   scripts/fuzz.sh <name> <seconds> [libFuzzer options]
# The run goes to build-fuzz/fuzz-runs/<name>/: corpus/ (the copy and what the
# run adds), crashes/ (every finding, replayable with
# "build-fuzz/fuzz/<name>_fuzzer <file>") and log.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: $0 <name> <seconds> [libFuzzer options]" >&2
  exit 2
fi
name=$1
seconds=$2
shift 2
if [ ! -f "fuzz/${name}_fuzzer.cpp" ]; then
  echo "error: there is no fuzz target fuzz/${name}_fuzzer.cpp" >&2
  exit 2
fi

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

export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
dir="${FUZZ_BUILD_DIR:-build-fuzz}"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DQUILLON_BUILD_FUZZERS=ON -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$dir" --parallel "${BUILD_JOBS:-3}" --target "${name}_fuzzer"

run="$dir/fuzz-runs/$name"
rm -rf "$run/corpus"
mkdir -p "$run/crashes"
cp -r "fuzz/corpus/$name" "$run/corpus"
# The tokens of the target's format, where it has a dictionary.
options=()
case "$name" in
  subtree_xml|snapshot|hardware_entry|preferences) options+=(-dict=fuzz/parameterxml.dict) ;;
  curve_xml) options+=(-dict=fuzz/curvexml.dict) ;;
esac
echo "Fuzzing $name for $seconds s; findings go to $run/crashes/"
status=0
QT_QPA_PLATFORM=offscreen "$dir/fuzz/${name}_fuzzer" -rss_limit_mb=2560 -timeout=25 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$run/crashes/" \
  "${options[@]}" "$@" "$run/corpus" 2>&1 | tee "$run/log" || status=$?
echo "Findings of $name: $(find "$run/crashes" -type f | wc -l) in $run/crashes/"
exit $status
