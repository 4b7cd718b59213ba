#!/usr/bin/env bash
# Installs what is missing and runs every check that CI runs (Qt without a display):
#   1. GCC build into build/ (the default build type, optimised, without debug
#      information) and every test with CTest;
#   2. each test program once more as a whole in shuffled order, so that a test that
#      leans on what an earlier test left behind fails;
#   3. Clang build into build-clang/ with AddressSanitizer and UndefinedBehaviorSanitizer
#      (Debug at -O0 without -g, no benchmarks) and its tests: each test program as a
#      whole in shuffled order (one process a program, not one a test), then the tests
#      that are no test program (the fuzz targets' replays among them).
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
tools/install-dependencies.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The compiler named here is taken when a build folder is first configured.
# Debug information would make this build a third slower and no check reads it.
CXX=g++ tools/build.sh build -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
ctest --test-dir build --output-on-failure -j "$jobs"
tools/shuffled-tests.sh build
echo "GCC build and tests: $((SECONDS - start)) s"

# This build is only a check, so it also carries the sanitizers; unoptimised and without
# debug information it compiles fastest. Leaks are left to tools/sanitize.sh, which runs
# every test alone.
clang_start=$SECONDS
CXX=clang++ tools/build.sh build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DZARIRIZ_SANITIZE=ON -DZARIRIZ_BENCHMARKS=OFF
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
tools/shuffled-tests.sh build-clang
ctest --test-dir build-clang --output-on-failure -j "$jobs" -LE gtest
echo "Clang build and tests: $((SECONDS - clang_start)) s"
echo "All checks passed in $((SECONDS - start)) s"
