#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and fuzzes one of them.
#   tools/fuzz.sh <target> [seconds]     e.g. tools/fuzz.sh fuzz_data_file 60
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?name a fuzz target (fuzz/fuzz_*.cpp)}
seconds=${2:-60}
tools/install-dependencies.sh
CC=clang CXX=clang++ tools/build.sh build-fuzz -DZARIRIZ_LIBFUZZER=ON -DZARIRIZ_SANITIZE=ON \
  -DZARIRIZ_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
mkdir -p "build-fuzz/corpus/$target"
exec "build-fuzz/fuzz/$target" -max_total_time="$seconds" "build-fuzz/corpus/$target" "fuzz/corpus/$target"
