#!/usr/bin/env bash
# Builds the sweep engine's tests with ThreadSanitizer into build-tsan/ and runs them: the
# worker pool and the sweeps on many workers, each race or lock-order fault failing the run.
#   JOBS=n  build with n jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
TARGETS="core_tests suspension_tests" tools/build.sh build-tsan -DZARIRIZ_THREAD_SANITIZE=ON -DZARIRIZ_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
export QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
build-tsan/tests/core/core_tests --gtest_filter='WorkerPool*'
build-tsan/tests/suspension/suspension_tests --gtest_filter='SweepEngine*:FailedPositions*'
