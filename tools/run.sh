#!/usr/bin/env bash
# Installs what is missing, builds the type users run (as the test command builds it, so
# the two share the compiler cache) and starts zaririz.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh
tools/build.sh build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
exec build/app/zaririz "$@"
