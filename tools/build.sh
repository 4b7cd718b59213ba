#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), with extra cmake options after it.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift || true
cmake -S . -B "$folder" -G Ninja "$@"
cmake --build "$folder"
