#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), with extra cmake options after it.
#   CXX=compiler    the compiler of a folder configured the first time (default: g++, which the
#                   program's own build (tools/run.sh) and the test command's first build
#                   share, so that the compiler cache serves each from the other)
#   JOBS=n          build with n jobs (default: every core)
#   TARGETS="a b"   build only these targets (default: all)
#   ZARIRIZ_CCACHE  the compiler cache's folder (default: /var/cache/zaririz/ccache, shared by
#                   every clone on the machine); a folder that cannot be written builds uncached
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift || true
jobs=${JOBS:-$(nproc)}
export CXX=${CXX:-g++}

cache=${ZARIRIZ_CCACHE:-/var/cache/zaririz/ccache}
cache_option=-DZARIRIZ_COMPILER_CACHE=
if [ "${CCACHE_DISABLE:-}" = 1 ] || [ "${CCACHE_DISABLE:-}" = true ]; then
  echo "compiler cache: switched off (CCACHE_DISABLE); building uncached"
elif ! command -v ccache >/dev/null; then
  echo "compiler cache: ccache is not installed; building uncached"
elif ! mkdir -p "$cache" 2>/dev/null || ! probe=$(mktemp "$cache/.probe-XXXXXX" 2>/dev/null); then
  echo "compiler cache: $cache cannot be written; building uncached"
else
  rm -f "$probe"
  cache_option=-DZARIRIZ_COMPILER_CACHE=$cache
  # A full cache drops its oldest entries; this size holds several build types of both compilers.
  CCACHE_DIR=$cache ccache --max-size=30G >/dev/null 2>&1 || true
fi

cmake -S . -B "$folder" -G Ninja "$cache_option" "$@"
# shellcheck disable=SC2086 # the targets are words
cmake --build "$folder" -j "$jobs" ${TARGETS:+--target $TARGETS}
