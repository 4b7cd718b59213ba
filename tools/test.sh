#!/usr/bin/env bash
# Installs what is missing and runs every check that CI runs (Qt without a display):
#   1. GCC build into build/ in the type users run (Release with unity batches, as
#      tools/run.sh builds it);
#   2. its tests: each test program in shuffled order (one process a program, or a shard of
#      a long one), so that a test that leans on what an earlier test left behind fails, then the
#      tests that are no test program with CTest (the fuzz targets' replays among them);
#   3. Clang build into build-clang/ with AddressSanitizer and UndefinedBehaviorSanitizer
#      (Debug at -O1 without -g, unity batches, no benchmarks) and its tests: each test program in
#      shuffled order the same way, then the tests
#      that are no test program (the fuzz targets' replays among them).
# Each stage prints its time, and the end the compiler cache's hits.
#   JOBS=n   use n cores (default: every core), e.g. JOBS=2 taskset -c 0,1 tools/test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
stage_start=$SECONDS
stage() {  # prints the time of the stage just ended
  echo "== $1: $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}
export JOBS=${JOBS:-$(nproc)}
cache=${ZARIRIZ_CCACHE:-/var/cache/zaririz/ccache}

tools/install-dependencies.sh
stage "install"
# ccache is one of the packages installed above; zero its counters once it is there.
if command -v ccache >/dev/null && [ -w "$cache" ]; then CCACHE_DIR=$cache ccache --zero-stats >/dev/null 2>&1 || true; fi
export QT_QPA_PLATFORM=offscreen

CXX=g++ tools/build.sh build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
stage "GCC build"
tools/shuffled-tests.sh build
stage "GCC tests shuffled"
ctest --test-dir build --output-on-failure -j "$JOBS" -LE gtest
stage "GCC other tests"

# This build is only a check, so it also carries the sanitizers. Without debug information
# it compiles fastest; at -O1 it compiles as fast as unoptimised and its sanitized tests,
# the longest stage of the run, run faster. Leaks are left to tools/sanitize.sh, which runs
# every test alone.
CXX=clang++ tools/build.sh build-clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
  -DZARIRIZ_SANITIZE=ON -DZARIRIZ_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON
stage "Clang build"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
tools/shuffled-tests.sh build-clang
stage "Clang tests shuffled"
ctest --test-dir build-clang --output-on-failure -j "$JOBS" -LE gtest
stage "Clang other tests"

if command -v ccache >/dev/null && [ -w "$cache" ] && [ "${CCACHE_DISABLE:-}" != 1 ]; then
  echo "compiler cache ($cache): $(CCACHE_DIR=$cache ccache --print-stats 2>/dev/null |
    awk -F'\t' '$1=="direct_cache_hit"||$1=="preprocessed_cache_hit"{h+=$2} $1=="cache_miss"{m+=$2}
                END{t=h+m; printf "%d of %d compilations from the cache (%.0f%%)", h, t, t?100*h/t:0}')"
fi
echo "All checks passed in $((SECONDS - start)) s on $JOBS cores"
