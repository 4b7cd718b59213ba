#!/usr/bin/env bash
# Installs what is missing, builds, and starts zaririz.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-dependencies.sh
tools/build.sh build
exec build/app/zaririz "$@"
