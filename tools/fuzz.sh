#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer and the sanitizers (every library with
# the fuzzer's coverage) and fuzzes one of them. Options after the seconds go to
# libFuzzer; 0 seconds is no time limit. Logs and crash inputs land in build-fuzz/.
#   tools/fuzz.sh <target> [seconds] [libFuzzer options...]
#   e.g. tools/fuzz.sh fuzz_data_file 60
#        tools/fuzz.sh fuzz_geometry_file 0 -runs=1000000
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?name a fuzz target (fuzz/fuzz_*.cpp)}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
tools/install-dependencies.sh
# -O1 keeps the checks (no NDEBUG) and runs several times faster than -O0. The inputs
# are written to memory where it can (/dev/shm): a saved file waits for the disk. The
# build goes through tools/build.sh: the shared compiler cache, and JOBS=n jobs when given.
work=$PWD/build-fuzz/fuzz-work
[[ -d /dev/shm && -w /dev/shm ]] && work=/dev/shm/zaririz-fuzz
CXX=clang++ TARGETS=fuzz_targets tools/build.sh build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZARIRIZ_LIBFUZZER=ON -DZARIRIZ_SANITIZE=ON -DZARIRIZ_BENCHMARKS=OFF -DZARIRIZ_FUZZ_WORK="$work" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_UNITY_BUILD=ON
mkdir -p "build-fuzz/corpus/$target"
cd build-fuzz
exec "fuzz/$target" -max_total_time="$seconds" "$@" "corpus/$target" "../fuzz/corpus/$target"
